#include "grid/flexgrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <cmath>
#include <vector>

#include "grid/flexgridcelleditor.h"
#include "grid/flexgridmodel.h"
#include "grid/flexgridparts.h"
#include "grid/text/gridrows.h"
#include "grid/text/coordtext.h"
#include "grid/text/gridtext.h"
#include "grid/text/pointlines.h"
#include "platform/format.h"
#include "platform/host.h"

namespace qy {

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
    m_comboXing->addItems(GridTypeNames());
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

GridTextDefaults FlexGrid::textDefaults() const
{
    return {short(std::clamp(typeIndex(), 0, 4)), m_zbDaLei};
}

void FlexGrid::writeTextView(const GridTable& table)
{
    m_viewTable = table;
    setTextViewText(FormatGridText(table, idChecked()));
    m_viewText = textViewText();
}

void FlexGrid::showTableInTextView(const GridTable& table)
{
    setIdChecked(table.ids);
    setOrderChecked(table.xFirst);
    if (table.form >= 0 && table.form <= 4)
        selectType(table.form);
    m_zbDaLei = TrimBlanks(table.systemName);
    writeTextView(table);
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
    const GridRow header = GridHeaderRow(m_zbDaLei, typeIndex(), xFirst());
    for (int c = 0; c < 5; ++c)
        m_model->setCell(0, c, header[size_t(c)]);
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
            for (int c = 1; c <= 2; ++c) {
                // Read once in the old type and written in the new one; a text
                // that does not read (a typo, a kept plane coordinate) stays as it is.
                QString& cell = row[size_t(c)];
                const GridCellReading reading = ReadGridCoordinate(cell, short(p));
                if (reading.reads())
                    cell = WriteGridCoordinate(reading, short(now), (c == 1) == xFirst());
                else if (reading.empty() && !cell.isEmpty())
                    cell.clear();
            }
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
                        QStringLiteral("复制时，选中一个网格按选中全部来处理；粘贴时，从选中的网格贴起。"),
                    QStringLiteral("网格按键提示："));
    }
}

// --- the arrays ---------------------------------------------------------------------

void FlexGrid::GridToArrays()
{
    SetColumnHeaders();
    GridTableToArrays(table(), GridMaxRows);
}

GridTable FlexGrid::table() const
{
    GridTable t;
    tableInto(t);
    return t;
}

void FlexGrid::tableInto(GridTable& into, size_t limit) const
{
    into.form = short(std::clamp(typeIndex(), 0, 4));
    into.xFirst = xFirst();
    into.ids = idChecked();
    into.systemName = m_zbDaLei;
    const std::vector<GridRow>& points = m_model->points;
    into.rows.assign(points.begin(), points.begin() + qsizetype(std::min(points.size(), limit)));
}

void FlexGrid::setTable(const GridTable& table)
{
    Quiet q(m_quiet);
    // Emptied first: the type-change handling then converts nothing.
    for (auto& row : m_model->points)
        row.fill(QString());
    m_model->header.fill(QString());
    if (table.form >= 0 && table.form <= 4)
        selectType(table.form);
    setOrderChecked(table.xFirst);
    setIdChecked(true);
    m_zbDaLei = TrimBlanks(table.systemName);
    m_previousType = typeIndex();

    // One empty row stays below the last point. A table taken from a grid
    // brings that grid's empty rows at its end along: they take no rows more,
    // or every view switch and every 回退 would add one.
    const size_t count = RowsInUse(table);
    if (count + 1 >= size_t(rows()))
        appendRows(int(count) + 1 - (rows() - 1), false);
    std::copy(table.rows.begin(), table.rows.begin() + qsizetype(count), m_model->points.begin());
    m_model->refresh();
    editorTakesCurrent();
    SetColumnHeaders();
}

void FlexGrid::showTable(const GridTable& table)
{
    toGridView();
    setTable(table);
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
        TidyGridRows(m_model->points, typeIndex(), xFirst());
        m_model->refresh();
        editorTakesCurrent();
        return true;
    } catch (...) {
        m_model->refresh();
        return false;
    }
}

const std::vector<GridRow>& FlexGrid::pointRows() const
{
    return m_model->points;
}

void FlexGrid::tidyRows(const std::vector<GridRowReading>& readings, std::vector<TidiedValues>* written)
{
    toGridView();
    SetColumnHeaders();
    TidyGridRows(m_model->points, readings, typeIndex(), xFirst(), GridMaxRows, written);
    m_model->refresh();
    editorTakesCurrent();
}

bool FlexGrid::ZovGridToShuZu()
{
    toGridView();
    GridToArrays();
    return true;
}

bool FlexGrid::ZovGridFromShuZu()
{
    showTable(GridTableFromArrays());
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
        if (r > 0) // a point's cells as the program's text writes them
            for (int c = 0; c < 5; ++c)
                t[size_t(c)] = QuotedField(t[size_t(c)], u',', c == 0);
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
    setTable(ParseGridText(TextStr, textDefaults()).table);
    return true;
}

} // namespace qy
