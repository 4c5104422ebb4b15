#include "grid/flexgrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextCursor>
#include <QTimer>
#include <cmath>
#include <limits>
#include <vector>

#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"
#include "platform/format.h"
#include "platform/gbk.h"
#include "platform/host.h"

namespace qy {

using gridtext::DefaultPointId;
using gridtext::TrimBlanks;

namespace {

constexpr int kDesignWidth = 7620;  // twips
constexpr int kDesignHeight = 3810; // twips
constexpr int kToolRow = 360;       // twips: the grid's top
constexpr int kTypeConversionRows = 1200;
// The view switch and undo carry every row the grid held (the text view and the
// undo ring are written from all of them), not only the 999 that conversions take.
constexpr int kEveryRow = std::numeric_limits<int>::max();

// Places and sizes are twips, 15 to a pixel.
int Px(double twips) { return int(std::lround(twips / 15.0)); }

// Changes one colour of a widget's palette.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

const QString kSeparator = QStringLiteral(",");
const QString kFileFilter = QStringLiteral("文本文件( .txt) (*.txt)");

bool Blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

QString WithDefaultExtension(const QString& name)
{
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".txt") : name;
}

struct Quiet {
    explicit Quiet(int& q) : q_(q) { ++q_; }
    ~Quiet() { --q_; }
    int& q_;
};

} // namespace

// ---------------------------------------------------------------------------
// The cells: row 0 is the header row (shown as the view's header), rows 1.. the
// points (the view's rows 0..).
class FlexGridModel : public QAbstractTableModel {
public:
    using Row = std::array<QString, 5>;
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(points.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= points.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return points[size_t(index.row())][size_t(index.column())];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alignment(index.column()));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && section >= 0 && section < 5) {
            if (role == Qt::DisplayRole)
                return header[size_t(section)];
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        }
        if (o == Qt::Vertical && role == Qt::DisplayRole)
            return section + 1;
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    static Qt::Alignment Alignment(int col)
    {
        const Qt::Alignment h = col == 0 ? Qt::AlignHCenter : col == 4 ? Qt::AlignLeft : Qt::AlignRight;
        return h | Qt::AlignVCenter;
    }

    QString cell(int row, int col) const
    {
        if (col < 0 || col > 4)
            return {};
        if (row == 0)
            return header[size_t(col)];
        if (row < 1 || size_t(row) > points.size())
            return {};
        return points[size_t(row - 1)][size_t(col)];
    }

    void setCell(int row, int col, const QString& text)
    {
        if (col < 0 || col > 4)
            return;
        if (row == 0) {
            if (header[size_t(col)] != text) {
                header[size_t(col)] = text;
                Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
            }
            return;
        }
        if (row < 1 || size_t(row) > points.size())
            return;
        QString& c = points[size_t(row - 1)][size_t(col)];
        if (c != text) {
            c = text;
            const QModelIndex i = index(row - 1, col);
            Q_EMIT dataChanged(i, i, {Qt::DisplayRole});
        }
    }

    // Many cells were written directly into `points`/`header`.
    void refresh()
    {
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, 4);
        if (!points.empty())
            Q_EMIT dataChanged(index(0, 0), index(int(points.size()) - 1, 4), {Qt::DisplayRole});
    }

    void resizePoints(size_t n)
    {
        if (n > points.size()) {
            beginInsertRows({}, int(points.size()), int(n) - 1);
            points.resize(n);
            endInsertRows();
        } else if (n < points.size()) {
            beginRemoveRows({}, int(n), int(points.size()) - 1);
            points.resize(n);
            endRemoveRows();
        }
    }

    void insertPoint(int at, const Row& row)
    {
        beginInsertRows({}, at, at);
        points.insert(points.begin() + at, row);
        endInsertRows();
    }

    void removePoint(int at)
    {
        beginRemoveRows({}, at, at);
        points.erase(points.begin() + at);
        endRemoveRows();
    }

    std::vector<Row> points;
    Row header;
};

// ---------------------------------------------------------------------------
// The cell editor over the current cell. Its length limit applies to typing only:
// a longer text given by code stays whole.
class FlexGridCellEditor : public QLineEdit {
public:
    FlexGridCellEditor(FlexGrid* grid, QWidget* parent) : QLineEdit(parent), grid_(grid)
    {
        setContextMenuPolicy(Qt::NoContextMenu);
        setDragEnabled(false);
        setAcceptDrops(false);
    }
    int maxTyped = 32767;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (grid_->editorKey(e->key(), e->modifiers())) {
            e->accept();
            return;
        }
        const QString before = text();
        const int cursor = cursorPosition();
        QLineEdit::keyPressEvent(e);
        keepLimit(before, cursor);
    }
    void inputMethodEvent(QInputMethodEvent* e) override
    {
        const QString before = text();
        const int cursor = cursorPosition();
        QLineEdit::inputMethodEvent(e);
        keepLimit(before, cursor);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        grid_->editorFocusLost();
    }

private:
    void keepLimit(const QString& before, int cursor)
    {
        if (text().size() > maxTyped && text().size() > before.size()) {
            setText(before);
            setCursorPosition(cursor);
        }
    }
    FlexGrid* grid_;
};

// ---------------------------------------------------------------------------

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent)
{
    // Creation step 1: the grid number patterns.
    if (GridXFormat.isEmpty())
        SetGridFormats();

    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(11.25);
    setFont(font);

    auto fontOf = [](double pt, bool bold) {
        QFont f(QStringLiteral("宋体"));
        f.setPointSizeF(pt);
        f.setBold(bold);
        return f;
    };
    auto place = [](QWidget* w, const char* name, int x, int y, int wd, int ht, const QString& tip) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(Px(x), Px(y), Px(wd), Px(ht));
        if (!tip.isEmpty())
            w->setToolTip(tip);
    };
    auto button = [&](const char* name, const QString& caption, int x, int w, const QString& tip,
                      double pt = 9, bool bold = false) {
        auto* b = new QPushButton(caption, this);
        place(b, name, x, 30, w, 345, tip);
        b->setFont(fontOf(pt, bold));
        b->setAutoDefault(false);
        return b;
    };

    m_comboXing = new QComboBox(this);
    place(m_comboXing, "ComboXing", 15, 30, 1890, 345, QStringLiteral("数据的类型格式"));
    m_comboXing->addItems({QStringLiteral("平面公里网"), QStringLiteral("经纬度 °′″"),
                           QStringLiteral("经纬度:59:59.9"), QStringLiteral("经纬度.5959999"),
                           QStringLiteral("百分度.9999999")});
    m_checkXYH = new QCheckBox(QStringLiteral("Y X"), this);
    place(m_checkXYH, "CheckXYH", 1980, 45, 840, 320, QStringLiteral("数据的顺序格式"));
    m_checkXYH->setFont(fontOf(11.25, true));
    m_commCopy = button("CommCopy", QStringLiteral("复制"), 2820, 510, QStringLiteral("复制选中的格式数据"));
    m_commPaste = button("CommPaste", QStringLiteral("粘贴"), 3330, 510, QStringLiteral("粘贴选中的格式数据"));
    m_commDel = button("CommDel", QStringLiteral("删行"), 3840, 510, QStringLiteral("删除当前行"));
    m_checkID = new QCheckBox(QStringLiteral("ID"), this);
    place(m_checkID, "CheckID", 3960, 45, 720, 315,
          QStringLiteral("存储的文本文件中及大文本框中的数据是否有 ID 编号？"));
    m_checkID->setFont(fontOf(12, true));
    m_checkID->setChecked(true);
    m_checkID->hide();
    m_commAdd = button("CommAdd", QStringLiteral("插行"), 4350, 510, QStringLiteral("插入新行"));
    m_commClear = button("CommClear", QStringLiteral("清空"), 4860, 510, QStringLiteral("清空选中的格式数据"));
    m_commBack = button("CommBack", QStringLiteral("回退0"), 5370, 630, QStringLiteral("恢复前面的数据"));
    m_commSave = button("CommSave", QStringLiteral("存储"), 6000, 510, QStringLiteral("将数据存储至磁盘文件"));
    m_commRead = button("CommRead", QStringLiteral("提取"), 6510, 510, QStringLiteral("从磁盘文件中提取数据"));
    m_commGrid = button("CommGrid", QStringLiteral("G"), 7020, 290, QStringLiteral("切换数据网格或文本"), 10.5, true);
    m_commHelp = button("CommHelp", QStringLiteral("?"), 7310, 290, QStringLiteral("有关按键的提示"), 10.5, true);
    m_comboFgf = new QComboBox(this);
    m_comboFgf->setObjectName(QStringLiteral("ComboFgf"));
    m_comboFgf->addItems({QStringLiteral(","), QStringLiteral("/"), QStringLiteral("%"), QStringLiteral("$"),
                          QStringLiteral("#"), QStringLiteral("@"), QStringLiteral("&"), QStringLiteral(";"),
                          QStringLiteral("TAB")});
    m_comboFgf->setToolTip(QStringLiteral("大文本框中数据的分隔符，默认为逗号。"));
    m_comboFgf->hide();

    m_model = new FlexGridModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("FlexGridA"));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setTabKeyNavigation(false);
    m_grid->setWordWrap(false);
    m_grid->horizontalHeader()->setSectionsClickable(false);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->viewport()->setContextMenuPolicy(Qt::CustomContextMenu);

    m_textA = new QPlainTextEdit(this);
    m_textA->setObjectName(QStringLiteral("TextA"));
    m_textA->setLineWrapMode(QPlainTextEdit::NoWrap);
    {
        // The text format aligns columns by display width (an ideograph is two
        // columns): a font whose ideographs are exactly two Latin cells wide keeps
        // them aligned on screen.
        QFont mono(QStringLiteral("Noto Sans Mono CJK SC"));
        mono.setStyleHint(QFont::Monospace);
        mono.setPointSizeF(11.25);
        m_textA->setFont(mono);
    }
    m_textA->hide();

    m_text1 = new FlexGridCellEditor(this, m_grid->viewport());
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setText(QStringLiteral("0"));
    m_text1->hide();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setSingleShot(true);
    m_timer1->setInterval(80);

    m_menu = new QMenu(QStringLiteral("菜单"), this);
    m_menu->setObjectName(QStringLiteral("Menu"));
    auto action = [this](const char* name, const QString& caption, void (FlexGrid::*slot)()) {
        QAction* a = m_menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (slot)
            connect(a, &QAction::triggered, this, slot);
        else
            a->setEnabled(false);
    };
    action("MenuCopy", QStringLiteral("复制 Copy"), &FlexGrid::copyData);
    action("MenuPaste", QStringLiteral("粘贴 Paste"), &FlexGrid::pasteData);
    action("MenuKong", QStringLiteral("--------"), nullptr);
    action("MenuDelete", QStringLiteral("删除选中行"), &FlexGrid::deleteRow);
    action("MenuInsert", QStringLiteral("插入新行"), &FlexGrid::insertRow);
    action("MenuClear", QStringLiteral("清除数据"), &FlexGrid::clearData);

    connect(m_comboXing, &QComboBox::activated, this, [this] { typeChanged(); });
    connect(m_checkXYH, &QCheckBox::clicked, this, [this] { orderClicked(); });
    connect(m_commCopy, &QPushButton::clicked, this, &FlexGrid::copyData);
    connect(m_commPaste, &QPushButton::clicked, this, &FlexGrid::pasteData);
    connect(m_commDel, &QPushButton::clicked, this, &FlexGrid::deleteRow);
    connect(m_commAdd, &QPushButton::clicked, this, &FlexGrid::insertRow);
    connect(m_commClear, &QPushButton::clicked, this, &FlexGrid::clearData);
    connect(m_commBack, &QPushButton::clicked, this, &FlexGrid::undoStep);
    connect(m_commSave, &QPushButton::clicked, this, &FlexGrid::saveFile);
    connect(m_commRead, &QPushButton::clicked, this, &FlexGrid::loadFile);
    connect(m_commGrid, &QPushButton::clicked, this, &FlexGrid::switchView);
    connect(m_commHelp, &QPushButton::clicked, this, &FlexGrid::keyHelp);
    connect(m_timer1, &QTimer::timeout, this, &FlexGrid::onTimer);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &FlexGrid::onCurrentChanged);
    connect(m_grid, &QTableView::clicked, this, [this] { onGridClicked(); });
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScrolled(); });
    connect(m_grid->viewport(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menu->popup(m_grid->viewport()->mapToGlobal(pos)); });

    setRows(8);
    {
        Quiet q(m_quiet);
        m_grid->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::ClearAndSelect);
    }

    // Creation steps 2 to 4.
    m_commBack->setEnabled(false);
    m_previousType = 0;
    selectType(0);
    m_comboFgf->setCurrentIndex(0);
    m_textA->hide();
    m_grid->show();
    InitGridLayout();
    setZovRowsHeight(380);
    m_timer1->start();
    resize(Px(kDesignWidth), Px(kDesignHeight));
}

FlexGrid::~FlexGrid() = default;

// --- small helpers -----------------------------------------------------------

int FlexGrid::rows() const { return int(m_model->points.size()) + 1; }
QString FlexGrid::cellText(int row, int col) const { return m_model->cell(row, col); }
void FlexGrid::setCellText(int row, int col, const QString& text)
{
    m_model->setCell(row, col, text);
    // The editor open over that cell shows the new text, so that it cannot write the old one back.
    if (row == m_editRow && col == m_editCol)
        m_text1->setText(text);
}
int FlexGrid::currentRow() const
{
    const QModelIndex i = m_grid->selectionModel()->currentIndex();
    return i.isValid() ? i.row() + 1 : 1;
}
int FlexGrid::currentCol() const
{
    const QModelIndex i = m_grid->selectionModel()->currentIndex();
    return i.isValid() ? i.column() : 0;
}
QLineEdit* FlexGrid::cellEditor() const { return m_text1; }
QTableView* FlexGrid::gridView() const { return m_grid; }
QPlainTextEdit* FlexGrid::textView() const { return m_textA; }
int FlexGrid::typeIndex() const { return m_comboXing->currentIndex(); }
bool FlexGrid::xFirst() const { return m_checkXYH->isChecked(); }
bool FlexGrid::idChecked() const { return m_checkID->isChecked(); }
bool FlexGrid::editorShown() const { return !m_text1->isHidden(); }

void FlexGrid::notify(const char* name)
{
    if (!m_loading)
        Q_EMIT propertyChanged(QLatin1String(name));
}

QString FlexGrid::textViewText() const
{
    QString t = m_textA->toPlainText();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void FlexGrid::setTextViewText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_textA->setPlainText(t);
}

void FlexGrid::setCurrentCell(int row, int col)
{
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    m_grid->selectionModel()->setCurrentIndex(m_model->index(row - 1, col), QItemSelectionModel::ClearAndSelect);
}

void FlexGrid::moveQuietly(int row, int col)
{
    Quiet q(m_quiet);
    setCurrentCell(row, col);
}

void FlexGrid::selectRange(int row1, int col1, int row2, int col2)
{
    setCurrentCell(row1, col1);
    if (row2 < 1 || row2 >= rows() || col2 < 0 || col2 >= cols())
        return;
    const QItemSelection sel(m_model->index(std::min(row1, row2) - 1, std::min(col1, col2)),
                             m_model->index(std::max(row1, row2) - 1, std::max(col1, col2)));
    m_grid->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
}

FlexGrid::Rect FlexGrid::selectionRect() const
{
    Rect r{currentRow(), currentRow(), currentCol(), currentCol()};
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        r.r1 = std::min(r.r1, range.top() + 1);
        r.r2 = std::max(r.r2, range.bottom() + 1);
        r.c1 = std::min(r.c1, range.left());
        r.c2 = std::max(r.c2, range.right());
    }
    return r;
}

void FlexGrid::setRows(int n)
{
    Quiet q(m_quiet);
    m_model->resizePoints(size_t(std::max(n, 1) - 1));
}

void FlexGrid::appendRows(int count, bool blankIdAndFirst)
{
    if (count <= 0)
        return;
    Quiet q(m_quiet);
    FlexGridModel::Row row;
    if (blankIdAndFirst)
        row[0] = row[1] = QStringLiteral(" ");
    const size_t at = m_model->points.size();
    m_model->resizePoints(at + size_t(count));
    for (size_t i = at; i < m_model->points.size(); ++i)
        m_model->points[i] = row;
    if (blankIdAndFirst)
        m_model->refresh();
}

void FlexGrid::hideEditor()
{
    Quiet q(m_quiet);
    m_text1->hide();
}

void FlexGrid::editorTakesCurrent()
{
    m_editRow = currentRow();
    m_editCol = currentCol();
    m_text1->setText(cellText(m_editRow, m_editCol));
}

void FlexGrid::updateBackCaption(int position)
{
    m_commBack->setText(QStringLiteral("回退") + QString::number(position));
}

void FlexGrid::selectType(int index)
{
    {
        const QSignalBlocker b(m_comboXing);
        m_comboXing->setCurrentIndex(index);
    }
    typeChanged();
}

void FlexGrid::setOrderChecked(bool on)
{
    {
        const QSignalBlocker b(m_checkXYH);
        m_checkXYH->setChecked(on);
    }
    orderClicked();
}

void FlexGrid::setIdChecked(bool on)
{
    m_checkID->setChecked(on);
}

void FlexGrid::toGridView()
{
    if (m_textView)
        switchView();
}

// --- layout --------------------------------------------------------------------

void FlexGrid::InitGridLayout()
{
    m_grid->horizontalHeader()->setFixedHeight(Px(320));
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
}

void FlexGrid::SetColumnWidths()
{
    m_widthFactor = std::clamp(m_widthFactor, 1.0, 2.0);
    static const int widths[3][5] = {{560, 2040, 2040, 1380, 1380},
                                     {540, 2400, 2400, 1200, 860},
                                     {560, 1820, 1820, 1820, 1380}};
    const int t = typeIndex();
    const int* w = t < 0 ? widths[2] : t == 1 ? widths[1] : widths[0];
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnWidth(c, Px(std::round(m_widthFactor * w[c])));
    PlaceCellEditor();
}

void FlexGrid::SetColumnHeaders()
{
    const QString name = TrimBlanks(m_zbDaLei);
    const QString x = name.isEmpty() ? QStringLiteral("X      ") : QStringLiteral("X (") + name + QLatin1Char(')');
    const QString y = name.isEmpty() ? QStringLiteral("Y      ") : QStringLiteral("Y (") + name + QLatin1Char(')');
    m_model->setCell(0, 0, QStringLiteral(" Id "));
    m_model->setCell(0, 1, xFirst() ? x : y);
    m_model->setCell(0, 2, xFirst() ? y : x);
    m_model->setCell(0, 3, QStringLiteral("　　H（M）"));
    m_model->setCell(0, 4, QStringLiteral("　LX=") + QString::number(typeIndex()));
}

void FlexGrid::PlaceCellEditor()
{
    const QModelIndex i = m_grid->selectionModel()->currentIndex();
    if (!i.isValid())
        return;
    const QRect r = m_grid->visualRect(i);
    m_text1->setGeometry(r.x() - Px(40), r.y() - Px(20), r.width() + Px(80), r.height());
}

void FlexGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int top = Px(kToolRow);
    m_grid->setGeometry(0, top, width(), std::max(height() - top, 0));
    m_textA->setGeometry(m_grid->geometry());
    m_widthFactor = std::round(double(m_grid->width()) * 15.0 / kDesignWidth * 1e6) / 1e6;
    m_grid->setHorizontalScrollBarPolicy(m_widthFactor >= 0.999 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// --- cell editor -------------------------------------------------------------------

void FlexGrid::cellEntry(bool setMaxLength)
{
    if (m_textView)
        return;
    if (setMaxLength) {
        const int c = currentCol();
        const bool angle = typeIndex() >= 1 && typeIndex() <= 4;
        m_text1->maxTyped = c == 0 ? 4 : (c == 1 || c == 2) ? (angle ? 17 : 15) : 9;
    }
    m_text1->show();
    editorTakesCurrent();
    PlaceCellEditor();
    m_text1->selectAll();
    m_timer1->start();
}

void FlexGrid::onGridClicked()
{
    if (m_textView)
        return;
    m_text1->show();
    PlaceCellEditor();
    editorTakesCurrent();
    m_text1->selectAll();
    m_timer1->start();
}

void FlexGrid::onTimer()
{
    if (editorShown() && m_text1->isVisible())
        m_text1->setFocus();
}

void FlexGrid::onScrolled()
{
    if (!editorShown())
        return;
    commitEditor();
    hideEditor();
}

void FlexGrid::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    commitEditor();
    if (current.isValid())
        cellEntry();
}

void FlexGrid::editorFocusLost()
{
    commitEditor();
}

void FlexGrid::commitEditor()
{
    if (m_quiet || !editorShown() || m_textView)
        return;
    const int row = m_editRow, col = m_editCol;
    if (row < 1 || row >= rows() || col < 0 || col >= cols())
        return;
    const QString t = NormaliseGridChars(m_text1->text());
    QString out;
    if (!t.isEmpty()) {
        const int type = typeIndex();
        switch (col) {
        case 0: out = t.left(4); break;
        case 1:
        case 2:
            if (type >= 1 && type <= 4)
                out = ConvertAngleText(t, short(type), short(type));
            else
                out = FormatNumber(SafeVal(t), (col == 1) == xFirst() ? GridXFormat : GridYFormat);
            break;
        case 3: out = FormatNumber(SafeVal(t), GridHFormat); break;
        default: out = t; break;
        }
    }
    m_model->setCell(row, col, out);
}

bool FlexGrid::editorKey(int key, Qt::KeyboardModifiers mods)
{
    if (mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int r = currentRow(), c = currentCol(), type = typeIndex();
    const bool coord = c == 1 || c == 2;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown:
        if (c < cols() - 1) {
            setCurrentCell(r, c + 1);
        } else {
            if (r == rows() - 1)
                appendRows(1, false);
            setCurrentCell(r + 1, 0);
        }
        return true;
    case Qt::Key_PageUp:
        if (c > 0)
            setCurrentCell(r, c - 1);
        return true;
    case Qt::Key_Up:
        if (r > 1)
            setCurrentCell(r - 1, c);
        return true;
    case Qt::Key_Down:
        if (r < rows() - 1)
            setCurrentCell(r + 1, c);
        return true;
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
        if (type == 1 && coord) {
            static const QString marks[3] = {QStringLiteral("°"), QStringLiteral("′"), QStringLiteral("\"")};
            m_text1->insert(marks[key - Qt::Key_F5]);
        }
        return true;
    case Qt::Key_F8:
        if (type == 2 && coord)
            m_text1->insert(QStringLiteral(":"));
        return true;
    default:
        return false;
    }
}

// --- type and order -------------------------------------------------------------------

void FlexGrid::typeChanged()
{
    const int now = typeIndex();
    SetColumnWidths();
    SetColumnHeaders();
    const int p = m_previousType;
    if (p >= 1 && p <= 4 && now >= 1 && now <= 4 && p != now) {
        const int last = std::min(rows() - 1, kTypeConversionRows);
        for (int r = 1; r <= last; ++r) {
            auto& row = m_model->points[size_t(r - 1)];
            for (int c = 1; c <= 2; ++c)
                row[size_t(c)] = ConvertAngleText(row[size_t(c)], short(p), short(now));
        }
        m_model->refresh();
        editorTakesCurrent();
    }
    Q_EMIT ZovEventXing();
    m_previousType = typeIndex();
}

void FlexGrid::orderClicked()
{
    m_checkXYH->setText(xFirst() ? QStringLiteral("X Y") : QStringLiteral("Y X"));
    SetColumnHeaders();
}

// --- rows -------------------------------------------------------------------

void FlexGrid::insertRow()
{
    SetColumnHeaders();
    const int r = currentRow();
    {
        Quiet q(m_quiet);
        if (rows() > 3) {
            FlexGridModel::Row row;
            row[0] = row[1] = QStringLiteral(" ");
            m_model->insertPoint(r - 1, row);
        } else {
            appendRows(1, false);
            m_model->setCell(rows() - 1, 0, QStringLiteral(" "));
        }
    }
    moveQuietly(r, currentCol());
    editorTakesCurrent();
    moveQuietly(r, 1);
    moveQuietly(r, 0);
}

void FlexGrid::deleteRow()
{
    const int r = currentRow();
    if (rows() < 4)
        return;
    PushGridUndo();
    const bool last = r == rows() - 1;
    {
        Quiet q(m_quiet);
        m_model->removePoint(r - 1);
    }
    editorTakesCurrent();
    const int now = last ? r - 1 : r;
    moveQuietly(now, 1);
    moveQuietly(now, 0);
}

void FlexGrid::clearData()
{
    if (m_textView) {
        PushTextUndo(textViewText());
        m_textA->clear();
    } else {
        PushGridUndo();
        ClearGridSelection();
    }
}

void FlexGrid::ClearGridSelection()
{
    const Rect s = selectionRect();
    if (s.r1 == s.r2 && s.c1 == s.c2) {
        for (auto& row : m_model->points)
            row.fill(QString());
        m_model->header.fill(QString());
        m_model->refresh();
        m_text1->clear();
        SetColumnHeaders();
    } else {
        for (int r = s.r1; r <= s.r2; ++r)
            for (int c = s.c1; c <= s.c2; ++c)
                m_model->setCell(r, c, QString());
        m_text1->clear();
    }
}

void FlexGrid::keyHelp()
{
    const QString gap = QStringLiteral("\r\n\r\n");
    if (m_textView) {
        ShowMessage(QStringLiteral("{复制}按钮能将文本框中的数据自动转换为Excel可用的格式；") + gap +
                        QStringLiteral("选中文本后，用{复制}按钮将数据复制到Windows剪贴板；") + gap +
                        QStringLiteral("在Excel表格中，可用{Ctrl+V}或{粘贴}按键将数据写入表中。"),
                    QStringLiteral("文本转换提示："));
    } else {
        ShowMessage(QStringLiteral("上下方向键及回车键：用于移动网格的当前位置；") + gap +
                        QStringLiteral("左右方向键：用于在小文本输入框内移动光标；") + gap +
                        QStringLiteral("在网格上，点击鼠标的右键，可出现功能菜单；") + gap +
                        QStringLiteral("复制粘贴时，选中一个网格按选中全部来处理。"),
                    QStringLiteral("网格按键提示："));
    }
}

// --- undo ----------------------------------------------------------------------

namespace {
// Stores t in the ring unless it is empty or already held; true when stored.
bool Store(std::array<QString, 3>& slots, int& position, int& count, const QString& t)
{
    if (t.isEmpty() || std::find(slots.begin(), slots.end(), t) != slots.end())
        return false;
    position = 1;
    count = std::min(count + 1, 3);
    if (!slots[1].isEmpty())
        slots[2] = slots[1];
    if (!slots[0].isEmpty())
        slots[1] = slots[0];
    slots[0] = t;
    return true;
}
} // namespace

QString FlexGrid::textForRing()
{
    GridToArrays(rows() - 1);
    // The ring always keeps the ID column: a grid stored without it would come
    // back with made-up IDs (D001 ...) in place of the user's own.
    return FormatGridText(true, xFirst(), kSeparator);
}

void FlexGrid::PushGridUndo()
{
    const QString t = textForRing();
    if (Store(m_gridRing.slots, m_gridRing.position, m_gridRing.count, t))
        updateBackCaption(1);
    m_commBack->setEnabled(m_gridRing.count > 0);
}

void FlexGrid::PushTextUndo(const QString& text)
{
    const QString t = TrimBlanks(text);
    if (Store(m_textRing.slots, m_textRing.position, m_textRing.count, t))
        updateBackCaption(1);
    m_commBack->setEnabled(m_textRing.count > 0);
}

void FlexGrid::undoStep()
{
    UndoRing& ring = m_textView ? m_textRing : m_gridRing;
    const int i = ring.position;
    if (i <= 0 || ring.slots[size_t(i - 1)].isEmpty())
        return;
    ParseGridText(ring.slots[size_t(i - 1)], false, false, kSeparator, kEveryRow);
    if (m_textView) {
        setIdChecked(GridIdFlag == 1);
        setOrderChecked(GridDataForm[1] == 1);
        if (GridDataForm[0] >= 0 && GridDataForm[0] <= 4)
            selectType(GridDataForm[0]);
        if (TrimBlanks(GridDataSystemName) != m_zbDaLei)
            m_zbDaLei = TrimBlanks(GridDataSystemName);
        setTextViewText(FormatGridText(idChecked(), xFirst(), kSeparator));
        Q_EMIT ZovEventLei();
    } else {
        ArraysToGrid();
        Q_EMIT ZovEventLei();
    }
    ring.position = ring.position < ring.count ? ring.position + 1 : 1;
    updateBackCaption(ring.position);
    if (!m_textView) {
        moveQuietly(currentRow(), 1);
        moveQuietly(currentRow(), 0);
    }
}

// --- the arrays ---------------------------------------------------------------------

void FlexGrid::GridToArrays(int limit)
{
    SetColumnHeaders();
    GridDataForm[0] = short(typeIndex());
    GridDataForm[1] = xFirst() ? 1 : 0;
    GridIdFlag = 1;
    GridDataSystemName = TrimBlanks(m_zbDaLei);
    const int n = std::min(rows() - 1, limit);
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->assign(size_t(n) + 1, QString());
    const int xc = xFirst() ? 1 : 2, yc = xFirst() ? 2 : 1;
    GridIds[0] = TrimBlanks(cellText(0, 0));
    GridHTexts[0] = TrimBlanks(cellText(0, 3));
    GridRemarks[0] = TrimBlanks(cellText(0, 4));
    GridXTexts[0] = TrimBlanks(cellText(0, xc));
    GridYTexts[0] = TrimBlanks(cellText(0, yc));
    int k = 0;
    for (int r = 1; r <= n; ++r) {
        const auto& row = m_model->points[size_t(r - 1)];
        std::array<QString, 5> t;
        bool any = false;
        for (int c = 0; c < 5; ++c) {
            t[size_t(c)] = TrimBlanks(row[size_t(c)]);
            any = any || !t[size_t(c)].isEmpty();
        }
        if (!any)
            continue;
        ++k;
        const size_t i = size_t(k);
        GridIds[i] = t[0];
        GridXTexts[i] = t[size_t(xc)];
        GridYTexts[i] = t[size_t(yc)];
        GridHTexts[i] = t[3];
        GridRemarks[i] = t[4];
    }
    GridRowCount = k;
}

void FlexGrid::ArraysToGrid()
{
    Quiet q(m_quiet);
    for (auto& row : m_model->points)
        row.fill(QString());
    m_model->header.fill(QString());
    m_model->refresh();
    if (GridDataForm[0] >= 0 && GridDataForm[0] <= 4)
        selectType(GridDataForm[0]);
    setOrderChecked(GridDataForm[1] == 1);
    setIdChecked(true);
    m_zbDaLei = TrimBlanks(GridDataSystemName);
    m_previousType = typeIndex();

    const int count = std::max(GridRowCount, 0);
    gridtext::EnsureTextArrays(count);
    if (count >= rows() - 1)
        appendRows(count + 1 - (rows() - 1), false);
    const bool order = xFirst();
    for (int i = 1; i <= count; ++i) {
        auto& row = m_model->points[size_t(i - 1)];
        const size_t k = size_t(i);
        row[0] = GridIds[k];
        row[1] = order ? GridXTexts[k] : GridYTexts[k];
        row[2] = order ? GridYTexts[k] : GridXTexts[k];
        row[3] = GridHTexts[k];
        row[4] = GridRemarks[k];
    }
    m_model->refresh();
    editorTakesCurrent();
    SetColumnHeaders();
}

// --- methods for hosts ---------------------------------------------------------------

bool FlexGrid::ZovGridClear()
{
    for (auto& row : m_model->points)
        row.fill(QString());
    m_model->header.fill(QString());
    m_model->refresh();
    // The editor lets go of the old text, so that it cannot come back into a cell.
    m_text1->clear();
    return true;
}

bool FlexGrid::ZovText1False()
{
    hideEditor();
    return true;
}

bool FlexGrid::ZovGridMyChuLi()
{
    try {
        toGridView();
        SetColumnHeaders();
        const int type = typeIndex();
        const bool angle = type >= 1 && type <= 4;
        const int last = std::min(rows() - 1, GridMaxRows);
        for (int r = 1; r <= last; ++r) {
            auto& row = m_model->points[size_t(r - 1)];
            for (int c = 1; c <= 2; ++c) {
                const QString t = TrimBlanks(row[size_t(c)]);
                if (t.isEmpty())
                    row[size_t(c)] = t;
                else if (angle)
                    row[size_t(c)] = ConvertAngleText(t, short(type), short(type));
                else
                    row[size_t(c)] = FormatNumber(SafeVal(t), (c == 1) == xFirst() ? GridXFormat : GridYFormat);
            }
            const QString h = TrimBlanks(row[3]);
            row[3] = h.isEmpty() ? h : FormatNumber(SafeVal(h), GridHFormat);
            row[4] = TrimBlanks(row[4]);
            QString id = TrimBlanks(row[0]).left(4);
            if (id.isEmpty() && (!Blank(row[1]) || !Blank(row[2]) || !Blank(row[3]) || !Blank(row[4])))
                id = DefaultPointId(r);
            row[0] = id;
        }
        m_model->refresh();
        editorTakesCurrent();
        return true;
    } catch (...) {
        m_model->refresh();
        return false;
    }
}

bool FlexGrid::ZovGridToShuZu()
{
    toGridView();
    GridToArrays();
    return true;
}

bool FlexGrid::ZovGridFromShuZu()
{
    toGridView();
    ArraysToGrid();
    return true;
}

QString FlexGrid::ZovGridToText()
{
    toGridView();
    SetColumnHeaders();
    QString out = QStringLiteral("*");
    const int last = std::min(rows() - 1, GridMaxRows);
    const QString sep = QStringLiteral(" , ");
    for (int r = 0; r <= last; ++r) {
        std::array<QString, 5> t;
        bool any = false;
        for (int c = 0; c < 5; ++c) {
            t[size_t(c)] = TrimBlanks(cellText(r, c));
            any = any || !t[size_t(c)].isEmpty();
        }
        if (!any)
            continue;
        out += t[0] + sep + t[1] + sep + t[2];
        if (!t[3].isEmpty() || !t[4].isEmpty())
            out += sep + t[3];
        if (!t[4].isEmpty())
            out += sep + t[4];
        out += QLatin1String("\r\n");
    }
    return out;
}

bool FlexGrid::ZovGridFromText(const QString& TextStr)
{
    toGridView();
    ParseGridText(TextStr, false, false, kSeparator);
    ArraysToGrid();
    return true;
}

// --- view switch, files, clipboard -------------------------------------------------------

void FlexGrid::switchView()
{
    if (!m_textView) {
        m_commGrid->setText(QStringLiteral("T"));
        hideEditor();
        m_grid->hide();
        m_commDel->hide();
        m_commAdd->hide();
        m_checkID->show();
        m_textA->show();
        m_commHelp->setToolTip(QStringLiteral("文本框中有关按键的提示"));
        m_textView = true;
        GridToArrays(rows() - 1);
        setTextViewText(FormatGridText(idChecked(), xFirst(), kSeparator));
        m_commBack->setEnabled(m_textRing.count > 0);
    } else {
        m_commGrid->setText(QStringLiteral("G"));
        m_textA->hide();
        m_checkID->hide();
        m_commDel->show();
        m_commAdd->show();
        m_grid->show();
        m_textView = false;
        m_text1->show();
        m_commHelp->setToolTip(QStringLiteral("网格中相关按键的提示"));
        ParseGridText(textViewText(), false, false, kSeparator, kEveryRow);
        ArraysToGrid();
        Q_EMIT ZovEventLei();
        moveQuietly(currentRow(), 0);
        moveQuietly(2, 0);
        moveQuietly(1, 0);
        m_commBack->setEnabled(m_gridRing.count > 0);
    }
}

void FlexGrid::loadFile()
{
    QString name = TrimBlanks(Host().openFileName(QStringLiteral("提取文本文件中的数据"), kFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return;
    if (!QFileInfo::exists(name) && QFileInfo(name).suffix().isEmpty() && QFileInfo::exists(name + QStringLiteral(".txt")))
        name += QStringLiteral(".txt");
    // A file that cannot be read changes nothing.
    bool readable = false;
    const QString content = ReadGridTextFile(name, &readable);
    if (!readable) {
        ShowMessage(QStringLiteral("提取文本格式文件时出现异常！"), QStringLiteral("提取异常"));
        return;
    }
    // A file holds more points than a list takes: say so before it is shown.
    ParseGridText(content, false, false, kSeparator, kEveryRow);
    if (GridRowCount > GridMaxRows)
        ShowMessage(QStringLiteral("文件中有 %1 个点，超过 %2 个点的部分没有提取。").arg(GridRowCount).arg(GridMaxRows),
                    QStringLiteral("提取数据"));
    try {
        if (m_textView) {
            PushTextUndo(textViewText());
            m_textA->clear();
            ParseGridText(content, false, false, kSeparator);
            setIdChecked(GridIdFlag == 1);
            setOrderChecked(GridDataForm[1] == 1);
            if (GridDataForm[0] >= 0 && GridDataForm[0] <= 4)
                selectType(GridDataForm[0]);
            if (TrimBlanks(GridDataSystemName) != m_zbDaLei)
                m_zbDaLei = TrimBlanks(GridDataSystemName);
            setTextViewText(FormatGridText(idChecked(), xFirst(), kSeparator));
        } else {
            PushGridUndo();
            ParseGridText(content, false, false, kSeparator);
            ArraysToGrid();
            moveQuietly(currentRow(), 0);
            moveQuietly(2, 0);
            moveQuietly(1, 0);
        }
        Q_EMIT ZovEventLei();
    } catch (...) {
        ShowMessage(QStringLiteral("提取文本格式文件时出现异常！"), QStringLiteral("提取异常"));
    }
}

void FlexGrid::saveFile()
{
    QString name = TrimBlanks(Host().saveFileName(QStringLiteral("将数据存储为---文本文件"), kFileFilter, QDir::homePath()));
    if (name.isEmpty())
        return;
    name = WithDefaultExtension(name);
    if (QFileInfo::exists(name)
        && ShowMessage(QStringLiteral("该文本文件已经存在！是否覆盖此文件？"), QStringLiteral("是否覆盖？"),
                       MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    QString text;
    if (m_textView) {
        text = textViewText();
    } else {
        GridToArrays(rows() - 1); // a file keeps every row, also beyond the conversions' 999
        text = FormatGridText(idChecked(), xFirst(), kSeparator);
    }
    if (!WriteGbkFile(name, text + QStringLiteral("\r\n")))
        ShowMessage(QStringLiteral("存储文本格式文件时出现异常！"), QStringLiteral("存储异常"));
}

QString FlexGrid::SelectionToClipboardText() const
{
    Rect s = selectionRect();
    if (s.r1 == 1 && s.r2 == rows() - 1)
        s.r1 = 0;
    if (s.r1 == s.r2 && s.c1 == s.c2)
        s = {0, rows() - 1, 0, cols() - 1};
    QStringList lines;
    for (int r = s.r1; r <= s.r2; ++r) {
        QString line = cellText(r, s.c1);
        bool any = !Blank(line);
        for (int c = s.c1 + 1; c <= s.c2 && c <= s.c1 + 4; ++c) {
            const QString cell = cellText(r, c);
            any = any || !Blank(cell);
            line += QLatin1Char('\t') + cell;
        }
        if (any)
            lines.append(line);
    }
    return lines.join(QLatin1Char('\r'));
}

void FlexGrid::copyData()
{
    QClipboard* clip = QGuiApplication::clipboard();
    clip->clear();
    if (!m_textView) {
        SetColumnHeaders();
        clip->setText(SelectionToClipboardText());
        return;
    }
    QString t = m_textA->textCursor().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (t.isEmpty())
        t = textViewText();
    if (!t.contains(QLatin1Char('\t')) && t.count(QLatin1Char(',')) > 1) {
        t.replace(QLatin1String(" , "), QLatin1String(","));
        t.replace(QLatin1Char(','), QLatin1Char('\t'));
    }
    clip->setText(t);
}

void FlexGrid::pasteData()
{
    QString t = QGuiApplication::clipboard()->text();
    if (m_textView) {
        if (t.count(QLatin1Char('\t')) > 1 && !t.contains(QLatin1Char(',')))
            t.replace(QLatin1Char('\t'), QLatin1String(" , "));
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        m_textA->insertPlainText(t);
        return;
    }
    PushGridUndo();
    PasteTextIntoGrid(t);
    moveQuietly(currentRow(), 1);
    moveQuietly(currentRow(), 0);
}

int FlexGrid::PasteTextIntoGrid(const QString& text)
{
    QString t = NormaliseGridChars(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    if (!t.endsWith(QLatin1Char('\r')))
        t += QLatin1Char('\r');
    const int n = int(std::min<qsizetype>(t.count(QLatin1Char('\r')), GridMaxRows));
    const QChar sep = (!t.contains(QLatin1Char('\t')) && t.count(QLatin1Char(',')) > 1) ? QLatin1Char(',')
                                                                                        : QLatin1Char('\t');
    std::vector<QStringList> lines;
    lines.reserve(size_t(n));
    int m = 0;
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        const qsizetype cr = t.indexOf(QLatin1Char('\r'), start);
        QStringList f = t.mid(start, cr - start).split(sep);
        start = cr + 1;
        if (f.size() > 5)
            f = f.mid(0, 5);
        for (QString& s : f)
            s = TrimBlanks(s);
        m = std::max(m, int(f.size()));
        lines.push_back(std::move(f));
    }

    const Rect s = selectionRect();
    int R = std::max(s.r1, 1);
    int C = s.c1, C2 = s.c2;
    if (R == std::max(s.r2, 1) && C == C2) {
        R = 1;
        C = 0;
        C2 = cols() - 1;
    }
    if (R + n - 1 >= rows() - 1)
        appendRows(R + n - (rows() - 1), true);
    m = std::min(m, C2 - C + 1);
    for (int i = 0; i < n; ++i) {
        auto& row = m_model->points[size_t(R + i - 1)];
        const QStringList& f = lines[size_t(i)];
        for (int j = 0; j < m; ++j)
            row[size_t(C + j)] = j < f.size() ? f.at(j) : QString();
    }
    m_model->refresh();
    editorTakesCurrent();
    return n;
}

// --- properties -----------------------------------------------------------------------

void FlexGrid::setZovZbDaLei(const QString& name)
{
    m_zbDaLei = TrimBlanks(name);
    SetColumnHeaders();
    notify("ZovZbDaLei");
}

QColor FlexGrid::BackColor() const { return m_grid->palette().color(QPalette::Base); }
void FlexGrid::setBackColor(const QColor& c)
{
    SetPaletteColor(m_grid, QPalette::Base, c);
    notify("BackColor");
}
QColor FlexGrid::ForeColor() const { return m_grid->palette().color(QPalette::Text); }
void FlexGrid::setForeColor(const QColor& c)
{
    SetPaletteColor(m_grid, QPalette::Text, c);
    notify("ForeColor");
}
QFont FlexGrid::Font() const { return m_grid->font(); }
void FlexGrid::setGridFont(const QFont& f)
{
    m_grid->setFont(f);
    m_text1->setFont(f);
    notify("Font");
}
void FlexGrid::setBorderStyle(int style)
{
    if (style != 0 && style != 1)
        return;
    m_borderStyle = style;
    m_grid->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    notify("BorderStyle");
}
bool FlexGrid::ZovFenGeFuYes() const { return m_comboFgf->isEnabled(); }
void FlexGrid::setZovFenGeFuYes(bool on) { m_comboFgf->setEnabled(on); notify("ZovFenGeFuYes"); }
bool FlexGrid::ZovTextIdYes() const { return m_checkID->isEnabled(); }
void FlexGrid::setZovTextIdYes(bool on) { m_checkID->setEnabled(on); notify("ZovTextIdYes"); }
bool FlexGrid::ZovAddYes() const { return m_commAdd->isEnabled(); }
void FlexGrid::setZovAddYes(bool on) { m_commAdd->setEnabled(on); notify("ZovAddYes"); }
bool FlexGrid::ZovDelYes() const { return m_commDel->isEnabled(); }
void FlexGrid::setZovDelYes(bool on) { m_commDel->setEnabled(on); notify("ZovDelYes"); }
bool FlexGrid::Enabled() const { return m_grid->isEnabled(); }
short FlexGrid::ZovZbXing() const { return short(typeIndex()); }
void FlexGrid::setZovZbXing(short type)
{
    if (type < 0 || type > 4)
        return;
    selectType(type);
    notify("ZovZbXing");
}
bool FlexGrid::ZovZbXingYes() const { return m_comboXing->isEnabled(); }
void FlexGrid::setZovZbXingYes(bool on) { m_comboXing->setEnabled(on); notify("ZovZbXingYes"); }
short FlexGrid::ZovFenGeFu() const { return short(m_comboFgf->currentIndex()); }
void FlexGrid::setZovFenGeFu(short index)
{
    if (index < 0 || index >= m_comboFgf->count())
        return;
    m_comboFgf->setCurrentIndex(index);
    notify("ZovFenGeFu");
}
short FlexGrid::ZovShunXu() const { return xFirst() ? 1 : 0; }
void FlexGrid::setZovShunXu(short order)
{
    if (order != 0 && order != 1)
        return;
    setOrderChecked(order == 1);
    notify("ZovShunXu");
}
void FlexGrid::setZovGridRowS(short n)
{
    if (n < 3)
        return;
    setRows(n);
    notify("ZovGridRowS");
}
bool FlexGrid::ZovShunXuYes() const { return m_checkXYH->isEnabled(); }
void FlexGrid::setZovShunXuYes(bool on) { m_checkXYH->setEnabled(on); notify("ZovShunXuYes"); }
short FlexGrid::ZovTextID() const { return idChecked() ? 1 : 0; }
void FlexGrid::setZovTextID(short on)
{
    if (on != 0 && on != 1)
        return;
    setIdChecked(on == 1);
    notify("ZovTextID");
}
bool FlexGrid::ZovTextYes() const { return m_commGrid->isEnabled(); }
void FlexGrid::setZovTextYes(bool on) { m_commGrid->setEnabled(on); notify("ZovTextYes"); }
void FlexGrid::setZovRowsHeight(short twips)
{
    if (twips <= 0)
        return;
    m_rowsHeight = twips;
    const int px = Px(twips);
    m_grid->verticalHeader()->setMinimumSectionSize(px);
    m_grid->verticalHeader()->setDefaultSectionSize(px);
    PlaceCellEditor();
    notify("ZovRowsHeight");
}
void FlexGrid::setZovColsResize(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    m_colsResize = mode;
    m_grid->horizontalHeader()->setSectionResizeMode((mode & 1) ? QHeaderView::Interactive : QHeaderView::Fixed);
    m_grid->verticalHeader()->setSectionResizeMode((mode & 2) ? QHeaderView::Interactive : QHeaderView::Fixed);
    if (mode & 2)
        m_grid->verticalHeader()->show();
    else
        m_grid->verticalHeader()->hide();
    notify("ZovColsResize");
}
bool FlexGrid::ZovTiQuYes() const { return m_commRead->isEnabled(); }
void FlexGrid::setZovTiQuYes(bool on) { m_commRead->setEnabled(on); notify("ZovTiQuYes"); }
bool FlexGrid::ZovSaveYes() const { return m_commSave->isEnabled(); }
void FlexGrid::setZovSaveYes(bool on) { m_commSave->setEnabled(on); notify("ZovSaveYes"); }

void FlexGrid::ReadProperties(const QVariantMap& stored)
{
    m_loading = true;
    auto value = [&stored](const char* name, const QVariant& fallback) {
        return stored.value(QLatin1String(name), fallback);
    };
    const QPalette pal = QApplication::palette();
    const QFont ambient = parentWidget() ? parentWidget()->font() : QApplication::font();
    // 1.-2. The grid's look and size.
    setBackColor(value("BackColor", pal.color(QPalette::Base)).value<QColor>());
    setForeColor(value("ForeColor", pal.color(QPalette::Text)).value<QColor>());
    setGridFont(value("Font", ambient).value<QFont>());
    setBorderStyle(value("BorderStyle", 1).toInt());
    setZovRowsHeight(short(value("ZovRowsHeight", 380).toInt()));
    setZovColsResize(value("ZovColsResize", 0).toInt());
    setZovGridRowS(short(value("ZovGridRowS", 8).toInt()));
    // 3.-9. System name, type, order, ID, switches.
    m_zbDaLei = TrimBlanks(value("ZovZbDaLei", QStringLiteral("北京54")).toString());
    setZovZbXing(short(value("ZovZbXing", 0).toInt()));
    setZovZbXingYes(value("ZovZbXingYes", true).toBool());
    setZovShunXu(short(value("ZovShunXu", 0).toInt()));
    setZovShunXuYes(value("ZovShunXuYes", true).toBool());
    setZovTextID(short(value("ZovTextID", 1).toInt()));
    setZovTextIdYes(value("ZovTextIdYes", true).toBool());
    setZovAddYes(value("ZovAddYes", true).toBool());
    setZovDelYes(value("ZovDelYes", true).toBool());
    setZovFenGeFu(short(value("ZovFenGeFu", 0).toInt()));
    setZovFenGeFuYes(value("ZovFenGeFuYes", true).toBool());
    setZovTextYes(value("ZovTextYes", true).toBool());
    // 10. Type-change handling once more, then the editor on the current cell.
    typeChanged();
    cellEntry();
    // 11.
    setZovTiQuYes(value("ZovTiQuYes", true).toBool());
    setZovSaveYes(value("ZovSaveYes", true).toBool());
    m_loading = false;
}

QList<QPair<QString, QVariant>> FlexGrid::WriteProperties() const
{
    return {
        {QStringLiteral("BackColor"), BackColor()},
        {QStringLiteral("ForeColor"), ForeColor()},
        {QStringLiteral("Font"), Font()},
        {QStringLiteral("BorderStyle"), BorderStyle()},
        {QStringLiteral("ZovColsResize"), ZovColsResize()},
        {QStringLiteral("ZovRowsHeight"), ZovRowsHeight()},
        {QStringLiteral("ZovZbDaLei"), ZovZbDaLei()},
        {QStringLiteral("ZovZbXingYes"), ZovZbXingYes()},
        {QStringLiteral("ZovAddYes"), ZovAddYes()},
        {QStringLiteral("ZovDelYes"), ZovDelYes()},
        {QStringLiteral("ZovFenGeFuYes"), ZovFenGeFuYes()},
        {QStringLiteral("ZovTextIdYes"), ZovTextIdYes()},
        {QStringLiteral("ZovTiQuYes"), ZovTiQuYes()},
        {QStringLiteral("ZovSaveYes"), ZovSaveYes()},
    };
}

} // namespace qy
