// Opens an atlas window on a display for a look at it (screenshots): run
//   QY_ATLAS_SHOW=<module key>[:<formula ID>[:X=1;Y=2]] QT_QPA_PLATFORM=xcb tests_atlas --gtest_filter='AtlasLook.*'
// (given rows are typed and computed; QY_ATLAS_PROGRAM computes another program);
// with QY_ATLAS_EDITOR set, the editor opens on the formula instead (=keypad:
// with the focus in its program box; with QY_ATLAS_PROGRAM, that program saved;
// with QY_ATLAS_PASTE2, that HTML pasted into formula 2 first). QY_ATLAS_SQL runs
// on the module's database before the window opens (a record as another program
// may have written it).
// Skipped without QY_ATLAS_SHOW.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

#include <QLineEdit>

#include "atlas/ui/formgs.h"
#include "atlas/ui/formsr.h"
#include "platform/ui/richtextbox.h"
#include "platform/ui/controls.h"
#include "platform/ui/dcbutton.h"
#include "shell/startup.h"
#include "tests/atlas/atlaswindow_fixture.h"

using namespace qy;

class AtlasLook : public qy::test::AtlasFolder {};

TEST_F(AtlasLook, ShowWindow)
{
    const QString show = qEnvironmentVariable("QY_ATLAS_SHOW");
    if (show.isEmpty())
        GTEST_SKIP() << "set QY_ATLAS_SHOW to look at a window";
    SetUpLanguage(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    UseCaptionOnBorderFrames();
    const QStringList parts = show.split(QLatin1Char(':'));
    Select(parts[0]);
    BuildShipped(ModuleDbFile);
    if (parts.size() > 1)
        ModuleFormulaId = parts[1];
    if (qEnvironmentVariableIsSet("QY_ATLAS_SQL"))
        test::RunSql(AppPath + ModuleDbFile, qEnvironmentVariable("QY_ATLAS_SQL"));
    if (qEnvironmentVariableIsSet("QY_ATLAS_EDITOR")) {
        FormSR editor;
        if (qEnvironmentVariable("QY_ATLAS_EDITOR") == QStringLiteral("keypad"))
            QTimer::singleShot(500, editor.Txt算式, [&editor] { editor.Txt算式->setFocus(); });
        if (qEnvironmentVariableIsSet("QY_ATLAS_PASTE2")) {
            auto* mime = new QMimeData;
            mime->setHtml(qEnvironmentVariable("QY_ATLAS_PASTE2"));
            QApplication::clipboard()->setMimeData(mime);
            editor.RichText2->selectAll();
            editor.RichText2->paste();
        }
        if (qEnvironmentVariableIsSet("QY_ATLAS_PROGRAM")) {
            editor.Txt算式->setText(qEnvironmentVariable("QY_ATLAS_PROGRAM"));
            host->answers = {MessageAnswer::Yes};
            editor.Command保存->click();
        }
        QTimer::singleShot(120000, &editor, &QDialog::reject);
        editor.exec();
        return;
    }
    FormGS window;
    if (parts.size() > 2) {
        for (const QString& given : parts[2].split(QLatin1Char(';'))) {
            const QString letter = given.section(QLatin1Char('='), 0, 0).trimmed();
            for (int row = 1; row <= kRowCount; ++row)
                if (letter == QString(RowVariable(row)))
                    window.TxtBL[size_t(row)]->setText(given.section(QLatin1Char('='), 1));
        }
        if (qEnvironmentVariableIsSet("QY_ATLAS_PROGRAM"))
            window.Txt算式->setText(qEnvironmentVariable("QY_ATLAS_PROGRAM"));
        window.dcBut计算->click();
    }
    QTimer::singleShot(120000, &window, &QDialog::reject);
    window.exec();
}
