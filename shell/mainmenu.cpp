#include "shell/mainmenu.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "core/atlasmodule.h"
#include "core/engine.h"
#include "platform/database.h"
#include "platform/host.h"
#include "platform/ui/dcbutton.h"
#include "shell/menudb.h"
#include "shell/settings.h"
#include "platform/ui/fonts.h"

namespace qy {

const QString AngleThicknessModuleKey = QStringLiteral("E220P100");
const QString AngleThicknessFormulaId = QStringLiteral("DiZhi0700001");
const QString Form2::BackgroundFile = QStringLiteral("MenuBack.png");
const QString Form2::LogoFile = QStringLiteral("ReadLogo.gif");

namespace {

Form2* g_current = nullptr;
bool g_timerEnabled = true;

const QString kSettingsTable = QStringLiteral("常规表");
const QString kModuleTable = QStringLiteral("表总表");

// The 19 columns the main menu selects from 常规表 and 表总表, in this order.
const QStringList& MenuColumns()
{
    static const QStringList c{
        QStringLiteral("排序"),   QStringLiteral("类别ID"), QStringLiteral("类别QZ"), QStringLiteral("软件号"),
        QStringLiteral("软件显示"), QStringLiteral("软件英文"), QStringLiteral("帮助文件"), QStringLiteral("Acs库名"),
        QStringLiteral("Acs密码"), QStringLiteral("按钮名"), QStringLiteral("按钮左"), QStringLiteral("按钮顶"),
        QStringLiteral("按钮长"), QStringLiteral("按钮高"), QStringLiteral("官网"),   QStringLiteral("链接"),
        QStringLiteral("公式ID"), QStringLiteral("公式LB"), QStringLiteral("使用数")};
    return c;
}

// Reads columns of one row; a Null (or a column that is not there, or a number
// that is not one) makes the whole row fail.
class RowReader {
public:
    RowReader(const DbOperation& op, int row) : op_(op), row_(row) {}
    bool ok() const { return ok_; }

    QString text(const QString& column)
    {
        const QVariant v = op_.value(row_, column);
        if (!v.isValid() || v.isNull()) {
            ok_ = false;
            return {};
        }
        return v.toString();
    }
    // A Null gives an empty text (the module password).
    QString textOrEmpty(const QString& column) { return op_.value(row_, column).toString(); }
    int number(const QString& column)
    {
        const QVariant v = op_.value(row_, column);
        bool isNumber = false;
        const double d = (v.isValid() && !v.isNull()) ? v.toDouble(&isNumber) : 0.0;
        if (!isNumber || d > 2147483646.0 || d < -2147483647.0) {
            ok_ = false;
            return 0;
        }
        return qRound(d);
    }

private:
    const DbOperation& op_;
    int row_;
    bool ok_ = true;
};

// Caption, place, size (pixels) and tooltip of a control fed by a menu row.
struct ControlConfig {
    QString caption, tooltip;
    QRect geometry;
};

bool ReadControlConfig(const DbOperation& op, int row, ControlConfig& out)
{
    RowReader r(op, row);
    out.caption = r.text(QStringLiteral("按钮名"));
    const int left = r.number(QStringLiteral("按钮左"));
    const int top = r.number(QStringLiteral("按钮顶"));
    const int width = r.number(QStringLiteral("按钮长"));
    const int height = r.number(QStringLiteral("按钮高"));
    const QString shown = r.text(QStringLiteral("软件显示"));
    const int uses = r.number(QStringLiteral("使用数"));
    // The database gives pixels: 15 twips each, as the window places its controls.
    out.geometry = QRect(left, top, qMax(width, 0), qMax(height, 0));
    out.tooltip = shown + QStringLiteral(" -- ") + QString::number(uses);
    return r.ok();
}

void ClearSelectedModule()
{
    ModuleKey.clear();
    ModulePrefix.clear();
    ModuleTitle.clear();
    ModuleHelpFile.clear();
    ModuleStartCategory.clear();
    ModuleFormulaId.clear();
    ModuleDbFile.clear();
    ModuleDbConnection.clear();
}

void SetTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

int SelectModule(const QString& key, bool* failed, DbFault* countFault)
{
    if (failed)
        *failed = false;
    if (countFault)
        *countFault = DbFault::None;
    const auto fail = [&]() {
        ClearSelectedModule();
        if (failed)
            *failed = true;
        return 0;
    };
    DbSelect s;
    s.table = kModuleTable;
    s.columns = MenuColumns();
    s.where = QuoteSqlName(QStringLiteral("类别ID")) + QStringLiteral(" = ?");
    s.values = {key};
    s.orderBy = QStringLiteral("排序");
    int uses = 0;
    {
        DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
        if (!op.select(s))
            return fail();
        if (op.rowCount() != 1) {
            ClearSelectedModule();
            return 0;
        }
        RowReader r(op, 0);
        const QString moduleKey = r.text(QStringLiteral("类别ID"));
        const QString prefix = r.text(QStringLiteral("类别QZ"));
        const QString title = r.text(QStringLiteral("软件显示"));
        const QString helpFile = r.text(QStringLiteral("帮助文件"));
        const QString startCategory = r.text(QStringLiteral("公式LB"));
        const QString formulaId = r.text(QStringLiteral("公式ID"));
        const QString dbFile = r.text(QStringLiteral("Acs库名"));
        uses = r.number(QStringLiteral("使用数"));
        if (!r.ok())
            return fail();
        ModuleKey = moduleKey;
        ModulePrefix = prefix;
        ModuleTitle = title;
        ModuleHelpFile = helpFile;
        ModuleStartCategory = startCategory;
        ModuleFormulaId = formulaId;
        ModuleDbFile = dbFile;
        // SQLite files carry no password: the connection names the file only.
        ModuleDbConnection = DbqPrefix + ConnectionPathText(TrimBlanks(dbFile)) + QStringLiteral(";");
    }
    // One more use, counted on the row as it stands when the count is saved.
    DbOperation op(MenuDbConnection, DbAccess::Change);
    if (op.select(s) && op.rowCount() == 1) {
        RowReader r(op, 0);
        const int stored = r.number(QStringLiteral("使用数"));
        if (r.ok() && op.update(0, {QStringLiteral("使用数")}, {stored + 1}) && op.commit())
            return stored + 1;
    }
    if (countFault)
        *countFault = op.fault();
    return uses;
}

Form2::Form2(QWidget* parent) : QDialog(parent)
{
    g_current = this;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Velmora计算 --- Qy公式、表达式计算、科学计算、计算图册、坐标转换、"
                                  "手持GPS设置、进制变换、数理统计等万用工具"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsToPixels(11910), TwipsToPixels(8580));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    setAutoFillBackground(true);
    buildControls();
    load();

    timerZB_ = new QTimer(this);
    timerZB_->setObjectName(QStringLiteral("TimerZB"));
    timerZB_->setInterval(30);
    connect(timerZB_, &QTimer::timeout, this, &Form2::timerTick);
    if (g_timerEnabled)
        timerZB_->start();
}

Form2::~Form2()
{
    if (g_current == this)
        g_current = nullptr;
}

Form2* Form2::current()
{
    return g_current;
}

void Form2::SetStartupTimerEnabled(bool on)
{
    g_timerEnabled = on;
}

DcButton* Form2::moduleButton(int index) const
{
    return index >= 1 && index <= ModuleButtonCount ? butMod_[index - 1] : nullptr;
}

QString Form2::MenuDbFailureMessage()
{
    const QString file = DbFileFromConnection(MenuDbConnection);
    if (DbFileInUse(file))
        return QStringLiteral("数据文件 [ ") + file
            + QStringLiteral(" ] 正被其他程序使用，暂时不能读写。请关闭该程序后重新启动本软件。");
    return QStringLiteral("数据文件 [ ") + file + QStringLiteral(" ] 异常。");
}

void Form2::buildControls()
{
    labelTop_ = new ClickLabel(this);
    labelTop_->setObjectName(QStringLiteral("LabelTop"));
    labelTop_->setGeometry(TwipsToPixels(120), TwipsToPixels(240), TwipsToPixels(9255), TwipsToPixels(735));
    labelTop_->setAlignment(Qt::AlignCenter);
    labelTop_->setFont(SongTiFont(21.75, true));
    SetTextColour(labelTop_, QColor(192, 0, 0));
    labelTop_->setText(QStringLiteral("Velmora计算"));
    labelTop_->onClick = [] { OpenWithShell(HomePageUrl); };

    labelShuoMing_ = new ClickLabel(this);
    labelShuoMing_->setObjectName(QStringLiteral("LabelShuoMing"));
    labelShuoMing_->setGeometry(TwipsToPixels(600), TwipsToPixels(8080), TwipsToPixels(11295), TwipsToPixels(495));
    labelShuoMing_->setFont(SongTiFont(14.25, true));
    SetTextColour(labelShuoMing_, QColor(0, 0, 128));
    labelShuoMing_->onClick = [] { OpenWithShell(LinkUrl); };

    imageLogo_ = new ClickLabel(this);
    imageLogo_->setObjectName(QStringLiteral("ImageLogo"));
    imageLogo_->setGeometry(TwipsToPixels(9900), TwipsToPixels(30), TwipsToPixels(2000), TwipsToPixels(2000));
    imageLogo_->setScaledContents(true);
    imageLogo_->onClick = [] { OpenWithShell(LinkUrl); };

    const auto big = [this](const QString& name, const QString& caption, int left, int top, const QColor& face) {
        auto* b = new DcButton(caption, this);
        b->setObjectName(name);
        b->setTwipGeometry(left, top, 4245, 615);
        b->setFaceColor(face);
        b->setFont(SongTiFont(18));
        return b;
    };
    butJiSuan_ = big(QStringLiteral("dcButJiSuan"), QStringLiteral("科学计算器"), 1200, 5280, QColor(0, 255, 0));
    connect(butJiSuan_, &QPushButton::clicked, this, [this] { open(WindowId::Calculator); });
    butZuoBiao_ = big(QStringLiteral("dcButZuoBiao"), QStringLiteral("坐标转换"), 6480, 5280, QColor(0, 255, 0));
    connect(butZuoBiao_, &QPushButton::clicked, this, [this] { open(WindowId::GridCoordinates); });

    static const int tops[] = {960, 1680, 2400, 3120, 3840, 4560};
    for (int i = 1; i <= ModuleButtonCount; ++i) {
        DcButton* b = big(QStringLiteral("dcButMod%1").arg(i), QStringLiteral("计算图册 %1").arg(i, 2, 10, QLatin1Char('0')),
                          i % 2 == 1 ? 1200 : 6480, tops[(i - 1) / 2], QColor(0, 192, 192));
        b->hide();
        butMod_[i - 1] = b;
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i < moduleKeys_.size())
                launchModule(moduleKeys_.at(i), false);
        });
    }

    struct Small {
        const char* name;
        const char* caption;
        int left, top;
        std::function<void(Form2*)> action;
    };
    const auto tool = [](WindowId id) { return [id](Form2* f) { f->open(id); }; };
    const Small smalls[] = {
        {"dcButton001", "排列组合", 600, 6120, tool(WindowId::Permutations)},
        {"dcButton002", "积分计算", 2880, 6120, tool(WindowId::Integral)},
        {"dcButton010", "累计求和", 5160, 6120, tool(WindowId::CumulativeSum)},
        {"dcButton014", "坐标自由变换", 7440, 6120, tool(WindowId::FreeMeridian)},
        {"dcButton007", "单点坐标换带", 9720, 6120, tool(WindowId::ZoneChange)},
        {"dcButton003", "角度变换", 600, 6720, tool(WindowId::AngleConverter)},
        {"dcButton004", "进制换算", 2880, 6720, tool(WindowId::BaseCalculator)},
        {"dcButton005", "数理统计", 5160, 6720, tool(WindowId::Statistics)},
        {"dcButton006", "手持GPS设置", 7440, 6720, tool(WindowId::HandheldGps)},
        {"dcButton015", "地图图幅编号", 9720, 6720, tool(WindowId::SheetNumbers)},
        {"dcButton013", "帮助 (F1)", 2880, 7320, [](Form2*) { ShowHelpFile(); }},
        {"dcButton012", "夹角与厚度", 5160, 7320,
         [](Form2* f) { f->launchModule(AngleThicknessModuleKey, true); }},
        {"dcButton008", "方位与面积", 7440, 7320, tool(WindowId::BearingArea)},
        {"dcButton009", "产状计算", 9720, 7320, tool(WindowId::Attitude)},
    };
    for (const Small& s : smalls) {
        auto* b = new DcButton(QString::fromUtf8(s.caption), this);
        b->setObjectName(QString::fromUtf8(s.name));
        b->setTwipGeometry(s.left, s.top, 1605, 525);
        b->setFaceColor(QColor(255, 128, 0));
        b->setFont(SongTiFont(10.5));
        const auto action = s.action;
        connect(b, &QPushButton::clicked, this, [this, action] { action(this); });
    }

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { ShowHelpFile(HelpContext); });
}

void Form2::load()
{
    SetOutputFormats();
    // A file in use by another program is reported once; a damaged or missing
    // one by each statement that fails.
    QString inUseShown;
    const auto report = [&inUseShown] {
        const QString message = MenuDbFailureMessage();
        if (message == inUseShown)
            return;
        if (DbFileInUse(DbFileFromConnection(MenuDbConnection)))
            inUseShown = message;
        ShowMessage(message);
    };
    if (!LoadTitleButtons())
        report();
    bool ok = true;
    LoadModuleButtons(&ok);
    if (!ok)
        report();
    // The background picture: the window's grey shows where it is missing.
    background_.load(AppPath + BackgroundFile);
    const QString logo = AppPath + LogoFile;
    if (QFileInfo(logo).isFile()) {
        auto* movie = new QMovie(logo, QByteArray(), imageLogo_);
        if (movie->isValid()) {
            imageLogo_->setMovie(movie);
            movie->start();
        } else {
            delete movie;
        }
    }
    labelShuoMing_->setText(ProducerLine);
}

bool Form2::LoadTitleButtons()
{
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = kSettingsTable;
    s.columns = MenuColumns();
    s.orderBy = QStringLiteral("排序");
    if (!op.select(s))
        return false;
    const int n = op.rowCount();
    QWidget* const controls[] = {labelTop_, butJiSuan_, butZuoBiao_};
    for (int i = 0; i < n && i < 3; ++i) {
        ControlConfig c;
        if (!ReadControlConfig(op, i, c))
            return false;
        QWidget* w = controls[i];
        if (i == 0)
            labelTop_->setText(c.caption + QStringLiteral(" ") + VersionLabel());
        else
            static_cast<DcButton*>(w)->setCaption(c.caption);
        w->setGeometry(c.geometry);
        w->setToolTip(c.tooltip);
    }
    return true;
}

int Form2::LoadModuleButtons(bool* ok)
{
    if (ok)
        *ok = true;
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    DbSelect s;
    s.table = kModuleTable;
    s.columns = MenuColumns();
    s.where = QuoteSqlName(QStringLiteral("排序")) + QStringLiteral(" > 0");
    s.orderBy = QStringLiteral("排序");
    if (!op.select(s)) {
        if (ok)
            *ok = false;
        return 0;
    }
    const int rows = op.rowCount();
    const int n = qMin(rows, static_cast<int>(ModuleButtonCount));
    moduleKeys_ = QStringList(n + 1);
    for (int i = 1; i <= n; ++i) {
        RowReader r(op, i - 1);
        const QString key = r.text(QStringLiteral("类别ID"));
        ControlConfig c;
        if (!r.ok() || !ReadControlConfig(op, i - 1, c)) {
            if (ok)
                *ok = false;
            return rows;
        }
        moduleKeys_[i] = key;
        DcButton* b = butMod_[i - 1];
        b->setCaption(c.caption);
        b->setGeometry(c.geometry);
        b->setToolTip(c.tooltip);
        b->show();
    }
    return rows;
}

void Form2::launchModule(const QString& key, bool fixedFormula)
{
    bool failed = false;
    DbFault countFault = DbFault::None;
    SelectModule(key, &failed, &countFault);
    if (failed) { // the menu database named the module's file: without it, nothing opens
        ShowMessage(MenuDbFailureMessage());
        return;
    }
    if (countFault == DbFault::InUse) // the user waited for it: say why
        ShowMessage(DbFaultText(countFault, DbFileFromConnection(MenuDbConnection))
                    + QStringLiteral("\r\n这次使用没有计数。"));
    // The module database must be a file of the program's own folder.
    if (ModuleDbFile.isEmpty() || !IsBareDataFileName(ModuleDbFile)
        || !QFileInfo(AppPath + TrimBlanks(ModuleDbFile)).isFile()) {
        ShowMessage(QStringLiteral("该模块对应的数据文件 [ ") + AppPath + ModuleDbFile + QStringLiteral(" ] 异常。"));
        return;
    }
    // ... and open as a formula database: one that another program holds, or
    // that is damaged, leaves the menu where it is.
    if (const DbFault fault = CheckFormulaDatabase(); fault != DbFault::None) {
        ShowMessage(FormulaDbFaultText(fault) + QStringLiteral("\r\n该模块没有打开。"));
        return;
    }
    CategoryCount = LoadIdNameList(QStringLiteral("列类别"), QStringLiteral("编号"), QStringLiteral("名称"), CategoryIds,
                                   CategoryNames,
                                   ListFilter{QuoteSqlName(QStringLiteral("父关联")) + QStringLiteral(" = ? AND ")
                                                  + QuoteSqlName(QStringLiteral("用否")) + QStringLiteral(" = ?"),
                                              {ModuleKey, -1}, QStringLiteral("编号")});
    SetOutputFormats();
    if (fixedFormula)
        ModuleFormulaId = AngleThicknessFormulaId;
    open(WindowId::Atlas);
}

void Form2::open(WindowId id)
{
    if (ShowWindow(id, this))
        activated();
}

void Form2::activated()
{
    ResetCalcState();
}

void Form2::timerTick()
{
    if (timerBusy_)
        return;
    timerBusy_ = true;
    // Once only: the grid coordinate window opens right after start-up when this
    // program has it; afterwards only its button opens it.
    timerZB_->stop();
    open(WindowId::GridCoordinates);
    timerBusy_ = false;
}

void Form2::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the main menu (closing it ends the program).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form2::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!background_.isNull())
        QPainter(this).drawPixmap(0, 0, background_);
}

void Form2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!parentWidget()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect avail = screen->availableGeometry();
            move(avail.center() - QPoint(width() / 2, height() / 2));
        }
    }
    activated();
}

} // namespace qy
