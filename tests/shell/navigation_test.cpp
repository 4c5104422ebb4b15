#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "shell/toolsupport.h"
#include "shell/windows.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

// A window that, once shown, closes itself to be replaced by the next window
// of a walk; it notes how deep the stack of modal windows was while it showed.
struct Walk {
    QStringList shown;
    int deepest = 0;
    std::vector<WindowId> route;
};

class WalkingWindow : public QDialog {
public:
    WalkingWindow(QWidget* parent, Walk& walk, QString name, bool refuseClose = false)
        : QDialog(parent), walk_(walk), name_(std::move(name)), refuse_(refuseClose) {}

    void run()
    {
        QTimer::singleShot(0, this, [this] {
            walk_.shown << name_;
            int depth = 0;
            for (QWidget* w = this; w; w = w->parentWidget())
                ++depth;
            walk_.deepest = qMax(walk_.deepest, depth);
            if (walk_.route.empty()) {
                refuse_ = false;
                accept();
                return;
            }
            const WindowId next = walk_.route.front();
            walk_.route.erase(walk_.route.begin());
            if (!ReplaceWindow(this, next)) {
                walk_.shown << name_ + QStringLiteral(" stays");
                refuse_ = false;
                accept();
            }
        });
        exec();
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse_)
            e->ignore();
        else
            QDialog::closeEvent(e);
    }

private:
    Walk& walk_;
    QString name_;
    bool refuse_;
};

} // namespace

TEST(Navigation, WindowsReplaceEachOtherOneDeep)
{
    Walk walk;
    auto reg = [&](WindowId id, const char* name, bool refuse = false) {
        RegisterWindow(id, [&walk, name, refuse](QWidget* parent) {
            WalkingWindow w(parent, walk, QString::fromUtf8(name), refuse);
            w.run();
        });
    };
    reg(WindowId::GridCoordinates, "grid");
    reg(WindowId::FreeMeridian, "free");
    reg(WindowId::ZoneChange, "zone");
    reg(WindowId::HandheldGps, "gps", true);
    // The openers hold this test's walk: they go with it.
    const auto unregister = qScopeGuard([] {
        for (const WindowId id : {WindowId::GridCoordinates, WindowId::FreeMeridian, WindowId::ZoneChange,
                                  WindowId::HandheldGps})
            RegisterWindow(id, {});
    });
    QWidget menu;
    walk.route = {WindowId::FreeMeridian, WindowId::GridCoordinates, WindowId::ZoneChange,
                  WindowId::GridCoordinates, WindowId::Attitude /* not in this program */};
    EXPECT_TRUE(ShowWindow(WindowId::GridCoordinates, &menu));
    EXPECT_EQ(walk.shown, (QStringList{"grid", "free", "grid", "zone", "grid", "grid stays"}))
        << "a window this program lacks leaves the last one in place";
    EXPECT_EQ(walk.deepest, 2) << "the menu and one window, however long the walk";
    EXPECT_FALSE(TakeReplacement());

    // A window that refuses to close stays, and no replacement is left behind.
    walk = Walk{};
    walk.route = {WindowId::ZoneChange};
    EXPECT_TRUE(ShowWindow(WindowId::HandheldGps, &menu));
    EXPECT_EQ(walk.shown, (QStringList{"gps", "gps stays"}));
    EXPECT_FALSE(TakeReplacement());

    // A window opened directly (as tests do) leaves its request for the caller.
    QDialog direct;
    direct.show();
    EXPECT_TRUE(ReplaceWindow(&direct, WindowId::ZoneChange));
    EXPECT_FALSE(direct.isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::ZoneChange);
    EXPECT_FALSE(TakeReplacement());
}

TEST(NumberBoxMask, EveryChangeIsMaskedAndTheCaretKept)
{
    QLineEdit box;
    QStringList seen;
    AttachNumberBoxMask(&box, QStringLiteral("0000000.000"), 7, [&] { seen << box.text(); });
    box.setText(QStringLiteral("４４１２３４５。６７８９"));
    EXPECT_EQ(box.text(), QStringLiteral("４４１２３４５。６７８９")) << "kept as typed: never cut";
    box.setText(QStringLiteral("12"));
    EXPECT_EQ(box.text(), QStringLiteral("12.000")) << "padded behind, never in front";
    box.setText(QStringLiteral("0."));
    EXPECT_EQ(box.text(), QStringLiteral("0.000"));
    EXPECT_EQ(box.cursorPosition(), 2);
    box.setText(QString());
    EXPECT_EQ(seen, (QStringList{"４４１２３４５。６７８９", "12.000", "0.000", ""}))
        << "the window's handling sees masked texts only";

    // Typed key by key, every key goes in front of the padding, and a point
    // typed there takes the padding's place.
    box.show();
    seen.clear();
    QTest::keyClicks(&box, QStringLiteral("0439."));
    EXPECT_EQ(box.text(), QStringLiteral("0439.000"));
    EXPECT_EQ(box.cursorPosition(), 5);
    QTest::keyClicks(&box, QStringLiteral("18"));
    EXPECT_EQ(box.text(), QStringLiteral("0439.180"));
    EXPECT_EQ(box.cursorPosition(), 7);
    QTest::keyClicks(&box, QStringLiteral("O"));
    EXPECT_EQ(box.text(), QStringLiteral("0439.18O")) << "a typo takes the padding away";
    EXPECT_EQ(seen.last(), QStringLiteral("0439.18O"));
}
