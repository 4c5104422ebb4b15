// Formula pictures through the editor's buttons, and a user's own formula in
// the module 自编公式 made, computed, edited and deleted across restarts.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "atlas/ui/formgs.h"
#include "tests/atlas/editor_fixture.h"
#include "tests/support/printers.h"

using namespace qy;
using qy::test::AtlasFolder;
using qy::test::Choose;
using qy::test::RunSql;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A host that also notes the folder each open-file dialog starts in.
struct FolderHost : qy::test::FakeHost {
    QStringList folders;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override
    {
        folders << folder;
        return FakeHost::openFileName(title, filter, folder);
    }
};

bool HasPicture(const QLabel* image)
{
    return !image->pixmap().isNull();
}

} // namespace

class PictureTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("图")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("两图"),
                   [](FormulaRecord& r) { r.format = 2; });
        ModuleFormulaId = QStringLiteral("Tst01");
        Open();
    }
    QString Picture(const char* name, const QColor& colour)
    {
        const QString path = files.filePath(QLatin1String(name));
        QImage image(80, 20, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString Filler(const char* name, qint64 size)
    {
        const QString path = files.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        return path;
    }
    QVariant Stored(const char* column)
    {
        return qy::test::ReadValue(testDb, QStringLiteral("SELECT \"%1\" FROM \"公式库\" WHERE \"ID号\" = 'Tst01'")
                                               .arg(QString::fromUtf8(column)));
    }

    QTemporaryDir files;
};

TEST_F(PictureTest, StoredByteForByteAndClearedAfterTheQuestion)
{
    const QString red = Picture("red.jpg", Qt::red);
    host->openNames = {red};
    host->answers = {MessageAnswer::Yes};
    w->Command式1添加->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("是否修改当前公式的图片---替换原有图片？"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("替换原有图片："));
    EXPECT_EQ(Stored("式1图").toByteArray(), FileBytes(red));
    EXPECT_TRUE(HasPicture(w->Image1));

    // Declining to replace keeps the stored and the shown picture.
    host->openNames = {Picture("blue.jpg", Qt::blue)};
    w->Command式1添加->click();
    EXPECT_EQ(Stored("式1图").toByteArray(), FileBytes(red));
    EXPECT_TRUE(HasPicture(w->Image1));

    host->answers = {MessageAnswer::Yes};
    w->Command式1清除->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("确定要清除此图片吗？"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("清除"));
    EXPECT_FALSE(HasPicture(w->Image1));
    EXPECT_FALSE(Stored("式1图").isNull()); // an empty value, never Null
    EXPECT_TRUE(Stored("式1图").toByteArray().isEmpty());
    w->Command当前->click();
    EXPECT_FALSE(HasPicture(w->Image1));

    // A clear whose formula has gone keeps the picture and says it failed.
    host->openNames = {red};
    host->answers = {MessageAnswer::Yes};
    w->Command式2添加->click();
    ASSERT_TRUE(HasPicture(w->Image2));
    RunSql(testDb, QStringLiteral("DELETE FROM \"公式库\""));
    host->answers = {MessageAnswer::Yes};
    w->Command式2清除->click();
    EXPECT_TRUE(host->lastMessage().startsWith(QStringLiteral("图片没有清除")));
    EXPECT_TRUE(HasPicture(w->Image2));
}

TEST_F(PictureTest, SizesAndIdsAreCheckedBeforeAnythingIsStored)
{
    // 307201 bytes are refused before any question; a picture of 307200 passes.
    host->openNames = {Filler("big.jpg", 307201)};
    w->Command式1添加->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("图片文件不要大于300K，宽高比最好4:1附近，宽度像素应在1000点以下。"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("图片说明"));
    const QString edge = Picture("edge.jpg", Qt::red);
    {
        QFile f(edge);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(307200 - f.size(), '\0')); // after the picture's end: read past
    }
    host->openNames = {edge};
    host->answers = {MessageAnswer::Yes};
    w->Command式1添加->click();
    EXPECT_EQ(host->messages.size(), 2);
    EXPECT_EQ(Stored("式1图").toByteArray().size(), 307200);
    EXPECT_TRUE(HasPicture(w->Image1));

    // A file the picture reader refuses stores nothing and says why.
    const QString tiny = Filler("tiny.jpg", 9);
    host->openNames = {tiny};
    host->answers = {MessageAnswer::Yes};
    w->Command式1添加->click();
    EXPECT_EQ(host->lastMessage(), tiny + QStringLiteral(" 此文件太小了，可能无数据，已限制使用此文件！"));
    EXPECT_EQ(host->messages.last().title, QStringLiteral("限制使用："));
    EXPECT_EQ(Stored("式1图").toByteArray().size(), 307200);

    // An ID box of blanks: adding trims it first, clearing does not. (Typing
    // into the ID box disables adding; choosing a format enables it again.)
    w->TxtID->setText(QStringLiteral("   "));
    EXPECT_FALSE(w->Command式1添加->isEnabled());
    w->Command式1清除->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("公式的ID号格式错误！请修改ID号！"));
    Choose(w->Combo格式, 2);
    w->Command式1添加->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("公式的ID号不能为空！请修改ID号！"));

    // An ID without the prefix is looked up with it; a new one must be saved first.
    host->openNames = {Picture("green.jpg", Qt::green)};
    w->TxtID->setText(QStringLiteral("99"));
    Choose(w->Combo格式, 2);
    w->Command式1添加->click();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst99"));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("要求先保存公式，之后再修改图片！"));
    EXPECT_TRUE(host->openNames.empty()); // after the file was chosen
    EXPECT_EQ(qy::test::ReadValue(testDb, QStringLiteral("SELECT COUNT(*) FROM \"公式库\"")).toInt(), 1);
}

// A file that is no picture (a text file named .jpg) is named with the reason
// before any question; nothing is stored and the shown picture stays.
TEST_F(PictureTest, AFileThatIsNoPictureIsNamedAndNotStored)
{
    const QString red = Picture("red.jpg", Qt::red);
    host->openNames = {red};
    host->answers = {MessageAnswer::Yes};
    w->Command式1添加->click();
    ASSERT_TRUE(HasPicture(w->Image1));
    host->messages.clear();

    const QString text = files.filePath(QStringLiteral("说明.jpg"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("这是一个文本文件，不是图片。\r\n");
    }
    for (short n : {1, 2}) {
        host->openNames = {text};
        host->answers = {MessageAnswer::Yes};
        (n == 1 ? w->Command式1添加 : w->Command式2添加)->click();
        ASSERT_EQ(host->messages.size(), n);
        EXPECT_EQ(host->lastMessage(),
                  text + QStringLiteral(" 此文件的内容不是图片（不是 GIF、JPEG、PNG、BMP 等格式的图像），图片没有保存！"));
        EXPECT_EQ(host->messages.last().title, QStringLiteral("限制使用："));
    }
    EXPECT_EQ(Stored("式1图").toByteArray(), FileBytes(red));
    EXPECT_TRUE(Stored("式2图").isNull());
    EXPECT_TRUE(HasPicture(w->Image1));
}

TEST_F(PictureTest, TheDialogStartsWhereThePreviousPictureCameFrom)
{
    FolderHost folders;
    SetHost(&folders);
    folders.openNames = {Picture("red.jpg", Qt::red)};
    folders.answers = {MessageAnswer::No};
    w->Command式1添加->click();
    w->Command式1添加->click(); // cancelled
    SetHost(&host.host);
    ASSERT_EQ(folders.folders.size(), 2);
    EXPECT_EQ(folders.folders[1], files.path());
}

// A user's own formula in 自编公式: made with a picture, computed, changed and
// deleted, each step read back by new windows from the module's database.
TEST_F(AtlasFolder, AUsersFormulaSurvivesEveryRestart)
{
    BuildShipped(QStringLiteral("QyGsZiBian.db"));
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("mine.jpg"));
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "JPG"));
    const QString id = QStringLiteral("ZiBian0100009");

    const auto compute = [](FormGS& book) {
        book.TxtBL[1]->setText(QStringLiteral("3"));
        book.TxtBL[2]->setText(QStringLiteral("4"));
        book.dcBut计算->click();
        return book.TxtSc->text().trimmed();
    };

    Select(QStringLiteral("Z990P100"));
    {
        FormGS book;
        book.show();
        ASSERT_EQ(book.Lab编号->text(), QStringLiteral("ZiBian0100001"));
        book.dcBut编辑->click();
        ASSERT_EQ(TakeReplacement(), WindowId::AtlasEditor);
    }
    {
        FormSR editor;
        editor.show();
        ASSERT_EQ(editor.TxtID->text(), QStringLiteral("ZiBian0100001"));
        editor.TxtID->setText(QStringLiteral("0100009"));
        editor.Txt名称->setText(QStringLiteral("我的乘积"));
        editor.Txt简介->setText(QStringLiteral("两数之积加一"));
        editor.Txt算式->setText(QStringLiteral("x*y+1"));
        Choose(editor.Combo格式, 1);
        Choose(editor.Combo参数, 1);
        editor.RtxtBL[1]->setText(QStringLiteral("a"));
        editor.RtxtBL[2]->setText(QStringLiteral("b"));
        host->answers = {MessageAnswer::Yes};
        editor.Command保存->click();
        ASSERT_EQ(editor.TxtID->text(), id);
        ASSERT_TRUE(editor.Command式1添加->isEnabled());
        host->openNames = {picture};
        host->answers = {MessageAnswer::Yes};
        editor.Command式1添加->click();
        EXPECT_TRUE(HasPicture(editor.Image1));
        editor.Command使用->click();
        ASSERT_EQ(TakeReplacement(), WindowId::Atlas);
    }
    Select(QStringLiteral("Z990P100"));
    ModuleFormulaId = id;
    {
        FormGS book;
        book.show();
        ASSERT_EQ(book.Lab编号->text(), id);
        EXPECT_EQ(book.Lab简介->text(), QStringLiteral("两数之积加一"));
        EXPECT_TRUE(HasPicture(book.Image1));
        EXPECT_TRUE(book.Image1->isVisible());
        EXPECT_EQ(book.RtxtBL[2]->text(), QStringLiteral("b"));
        EXPECT_EQ(compute(book), QStringLiteral("13.________"));
        book.dcBut编辑->click();
        ASSERT_EQ(TakeReplacement(), WindowId::AtlasEditor);
    }
    {
        FormSR editor;
        editor.show();
        ASSERT_EQ(editor.TxtID->text(), id);
        EXPECT_EQ(editor.Txt算式->text(), QStringLiteral("X * Y + 1;"));
        editor.Txt算式->setText(QStringLiteral("x*y+2"));
        host->answers = {MessageAnswer::Yes};
        editor.Command保存->click();
        EXPECT_EQ(host->messages.last().title, QStringLiteral("修改原有数据："));
        editor.Command使用->click();
        ASSERT_EQ(TakeReplacement(), WindowId::Atlas);
    }
    Select(QStringLiteral("Z990P100"));
    ModuleFormulaId = id;
    {
        FormGS book;
        book.show();
        ASSERT_EQ(book.Lab编号->text(), id);
        EXPECT_TRUE(HasPicture(book.Image1)); // a changed record keeps its picture
        EXPECT_EQ(compute(book), QStringLiteral("14.________"));
        book.dcBut编辑->click();
        ASSERT_EQ(TakeReplacement(), WindowId::AtlasEditor);
    }
    {
        FormSR editor;
        editor.show();
        host->answers = {MessageAnswer::Yes};
        editor.Command删除->click();
        EXPECT_EQ(host->lastMessage(), QStringLiteral("已经顺利完成删除任务！"));
    }
    Select(QStringLiteral("Z990P100"));
    ModuleFormulaId = id;
    {
        FormGS book;
        book.show();
        EXPECT_EQ(book.Lab编号->text(), QStringLiteral("ZiBian0100001")); // gone: the module's start
        EXPECT_EQ(book.ListCount, 3);
    }
}

// The retaining wall's picture keeps its sloping fill and the angle β inside
// the picture: nothing is drawn in its top rows.
TEST(DrawnPictures, TheRetainingWallKeepsItsFillSurfaceInside)
{
    const QImage image(QStringLiteral(QY_ATLAS_PICTURES "/lixue_coulomb.jpg"));
    ASSERT_FALSE(image.isNull());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_GT(qGray(image.pixel(x, y)), 230) << x << "," << y;
}
