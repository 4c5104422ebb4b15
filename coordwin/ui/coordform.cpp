#include "coordwin/ui/coordform.h"

#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "coordwin/coordtables.h"
#include "coordwin/meridianentry.h"
#include "coordwin/ui/coordgrids.h"
#include "grid/flexgrid.h"
#include "platform/ui/cascade.h"
#include "platform/ui/dcbutton.h"
#include "shell/toolsupport.h"

namespace qy {

namespace {

// Esc closes none of these windows (the grids' cell editors and the lists use it).
class KeepOnEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void BeginCoordWindow(QDialog* window, const char* objectName, const QString& caption, int width, int height)
{
    window->installEventFilter(new KeepOnEscape(window));
    window->setObjectName(QString::fromLatin1(objectName));
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                           | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(TwipsToPixels(width), TwipsToPixels(height));
    window->setFont(SongTiFont(9));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    PlaceTwips(l, left, top, width, height);
    return l;
}

QComboBox* AddList(QWidget* parent, const char* name, const QStringList& items, int left, int top, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(20);
    PlaceTwips(c, left, top, width, 360);
    return c;
}

QLineEdit* AddBox(QWidget* parent, const char* name, int left, int top, int width, bool rightAligned, bool locked)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (rightAligned)
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    e->setReadOnly(locked);
    PlaceTwips(e, left, top, width, 360);
    return e;
}

FlexGrid* AddPointGrid(QWidget* parent, const char* name, int left, int top)
{
    auto* g = new FlexGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGridFont(SongTiFont(11.25));
    g->setZovRowsHeight(400);
    PlaceTwips(g, left, top, 7620, 4800);
    HideEditorWhenFocusLeaves(g);
    return g;
}

QComboBox* AddMeridianList(QWidget* parent, const char* name, int left, int top, int width)
{
    QComboBox* c = AddList(parent, name, MeridianItems(), left, top, width);
    c->setToolTip(QStringLiteral("{中央子午线经度}决定了坐标转换时{公里网的带号}、是否进行跨分带计算。"));
    return c;
}

QComboBox* AddMeridianEntry(QWidget* parent, const char* name, int left, int top, int width, QLabel* zoneLabel,
                            std::function<void(double)> typed)
{
    QComboBox* c = AddMeridianList(parent, name, left, top, width);
    c->setEditable(true);
    c->setCompleter(nullptr);                    // typing completes nothing
    c->setInsertPolicy(QComboBox::NoInsert);     // a typed meridian joins no list
    c->setCurrentIndex(-1);
    AttachNumberBoxMask(c, MeridianEntryPattern, MeridianEntryDigits, [c, zoneLabel, typed = std::move(typed)] {
        // The box keeps what was typed, also beyond ±177 (writing "177.0000"
        // there while "656256" was being typed scrambled it): the label says
        // which meridian is taken.
        const TypedMeridian t = ReadTypedMeridian(c->currentText());
        typed(t.meridian);
        zoneLabel->setText(t.text == c->currentText() ? TypedMeridianHint()
                                                      : QStringLiteral("超出 ±177 度，按 %1 度计算")
                                                            .arg(t.meridian < 0 ? u"-177" : u"177"));
    });
    return c;
}

double ShowChosenMeridian(const QComboBox* list, QLabel* zoneLabel, bool gaussNumbering)
{
    const double meridian = MeridianOfItem(list->currentText());
    zoneLabel->setText(ZoneCaption(meridian, gaussNumbering));
    return meridian;
}

} // namespace qy
