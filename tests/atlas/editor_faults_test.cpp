// The atlas editor when the module's database cannot take a change: another
// program writing to it, or a program folder that cannot be written. A save
// or a picture button that fails says why, naming the file, and leaves every
// box, the shown pictures and the stored record as they were.
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "atlas/ui/atlaspage.h"
#include "tests/atlas/editor_fixture.h"
#include "tests/support/filefaults.h"

using namespace qy;
using qy::test::ExclusiveLock;
using qy::test::LockKind;
using qy::test::ReadOnlyFolder;
using qy::test::ReadValue;
using qy::test::RunSql;

namespace {

class EditorFaultTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("图")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("原来的名称"),
                   [](FormulaRecord& r) {
                       r.format = 2; // both pictures shown
                       r.description = QStringLiteral("原来的简介");
                   });
        picture = MakePicture(QStringLiteral("red.jpg"), Qt::red);
        RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"式1图\" = x'%1'").arg(QString::fromLatin1(Bytes(picture).toHex())));
        ModuleFormulaId = QStringLiteral("Tst01");
        Open();
        ASSERT_FALSE(w->Image1->pixmap().isNull());
    }
    QString MakePicture(const QString& name, const QColor& colour)
    {
        const QString path = dir.filePath(name);
        QImage image(80, 20, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    static QByteArray Bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The user edits the header and a formula text.
    void Edit()
    {
        w->Txt名称->setText(QStringLiteral("新的名称"));
        w->Txt简介->setText(QStringLiteral("新的简介"));
        w->RichText1->setText(QStringLiteral("新的公式文字"));
    }
    // The boxes still show the edit, and the stored record is the old one.
    void ExpectEditKeptAndNothingStored(const QByteArray& storedBefore)
    {
        EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst01"));
        EXPECT_EQ(w->Txt名称->text(), QStringLiteral("新的名称"));
        EXPECT_EQ(w->Txt简介->text(), QStringLiteral("新的简介"));
        EXPECT_EQ(w->RichText1->text(), QStringLiteral("新的公式文字"));
        EXPECT_FALSE(w->Image1->pixmap().isNull());
        EXPECT_EQ(Stored(), storedBefore);
    }
    // Every stored column of the record, as one text.
    QByteArray Stored() const
    {
        return ReadValue(testDb, QStringLiteral("SELECT quote(\"名称\") || quote(\"简介\") || quote(\"式1文\") || "
                                                "quote(\"式1图\") || quote(\"式2图\") FROM \"公式库\""))
            .toByteArray();
    }
    QString menuDbPath() const { return dir.filePath(QStringLiteral("QyJsMenu.db")); }
    QString SaveFailed(DbFault fault) const
    {
        return DbFaultText(fault, testDb) + QStringLiteral("\r\n公式没有保存，各栏仍是你编辑的内容，可以稍后再保存。");
    }

    QString picture;
};

} // namespace

TEST_F(EditorFaultTest, ASaveWhileAnotherProgramWritesSaysSoAndKeepsTheEdit)
{
    DbBusyTimeoutMs = 1000;
    const QByteArray before = Stored();
    Edit();
    {
        ExclusiveLock lock(testDb, QStringLiteral("other-program"), LockKind::Write);
        ASSERT_TRUE(lock.held());
        host->answers = {MessageAnswer::Yes};
        QElapsedTimer t;
        t.start();
        w->Command保存->click();
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "one wait";
        EXPECT_EQ(host->lastMessage(), SaveFailed(DbFault::InUse));
        EXPECT_EQ(host->messages.last().title, QStringLiteral("保存失败："));
        ExpectEditKeptAndNothingStored(before);

        // Trying again while the other program still writes is refused at once.
        t.restart();
        w->Command保存->click();
        EXPECT_LT(t.elapsed(), DbBusyTimeoutMs);
        EXPECT_EQ(host->lastMessage(), SaveFailed(DbFault::InUse));
        ExpectEditKeptAndNothingStored(before);

        // Deleting says so too.
        host->answers = {MessageAnswer::Yes};
        w->Command删除->click();
        EXPECT_EQ(host->lastMessage(), DbFaultText(DbFault::InUse, testDb) + QStringLiteral("\r\n公式没有删除。"));
        ExpectEditKeptAndNothingStored(before);
    }
    // Once it lets go, the same save goes through.
    host->answers = {MessageAnswer::Yes};
    w->Command保存->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否修改当前公式记录---保存到数据库中？"));
    EXPECT_EQ(ReadValue(testDb, QStringLiteral("SELECT \"名称\" FROM \"公式库\"")).toString(), QStringLiteral("新的名称"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("新的名称"));
}

// Whichever way another program holds the file, a save and a delete say that
// it is in use: refused at the start (a writer), at the look-up (an exclusive
// holder) or at the commit (a reader).
TEST_F(EditorFaultTest, SaveAndDeleteNameTheHeldFileWhereverTheyFail)
{
    DbBusyTimeoutMs = 300;
    const QByteArray before = Stored();
    Edit();
    for (const LockKind kind : {LockKind::Write, LockKind::Exclusive, LockKind::Read}) {
        SCOPED_TRACE(testing::Message() << "lock " << int(kind));
        {
            ExclusiveLock lock(testDb, QStringLiteral("other-program"), kind);
            ASSERT_TRUE(lock.held());
            host->answers = {MessageAnswer::Yes, MessageAnswer::Yes};
            w->Command保存->click();
            EXPECT_EQ(host->lastMessage(), SaveFailed(DbFault::InUse));
            EXPECT_EQ(host->messages.last().title, QStringLiteral("保存失败："));
            host->answers = {MessageAnswer::Yes};
            w->Command删除->click();
            EXPECT_EQ(host->lastMessage(), DbFaultText(DbFault::InUse, testDb) + QStringLiteral("\r\n公式没有删除。"));
            EXPECT_EQ(host->messages.last().title, QStringLiteral("删除失败："));
        }
        ExpectEditKeptAndNothingStored(before);
    }
}

TEST_F(EditorFaultTest, PictureButtonsWhileAnotherProgramHoldsTheFileSaySoAndChangeNothing)
{
    DbBusyTimeoutMs = 1000;
    const QByteArray before = Stored();
    const QString blue = MakePicture(QStringLiteral("blue.jpg"), Qt::blue);
    const QImage shown = w->Image1->pixmap().toImage();
    for (const LockKind kind : {LockKind::Write, LockKind::Exclusive, LockKind::Read}) {
        auto lock = std::make_unique<ExclusiveLock>(testDb, QStringLiteral("other-program"), kind);
        ASSERT_TRUE(lock->held());
        host->messages.clear();
        host->openNames = {blue};
        host->answers = {MessageAnswer::Yes};
        QElapsedTimer t;
        t.start();
        w->Command式1添加->click();
        EXPECT_LT(t.elapsed(), 2 * DbBusyTimeoutMs) << "one wait";
        EXPECT_EQ(host->lastMessage(),
                  DbFaultText(DbFault::InUse, testDb) + QStringLiteral("\r\n图片没有保存，显示的图片不变。"))
            << "lock " << int(kind);
        ASSERT_FALSE(host->messages.isEmpty());
        EXPECT_EQ(host->messages.last().title, QStringLiteral("保存失败："));
        EXPECT_EQ(w->Image1->pixmap().toImage(), shown);

        host->answers = {MessageAnswer::Yes};
        w->Command式1清除->click();
        EXPECT_EQ(host->lastMessage(),
                  DbFaultText(DbFault::InUse, testDb) + QStringLiteral("\r\n图片没有清除，显示的图片不变。"));
        EXPECT_EQ(host->messages.last().title, QStringLiteral("清除失败："));
        EXPECT_EQ(w->Image1->pixmap().toImage(), shown);
        lock.reset();
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(EditorFaultTest, InAReadOnlyProgramFolderTheEditorReadsAndASaveSaysTheFolderIsReadOnly)
{
    const QByteArray before = Stored();
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.held())
        GTEST_SKIP() << "no folder here can be made read-only for this user";
    DbBusyTimeoutMs = 5000;
    // The module is chosen and its formula read as always.
    const int uses = ReadValue(menuDbPath(), QStringLiteral("SELECT \"使用数\" FROM \"表总表\" WHERE \"类别ID\" = 'T'")).toInt();
    EXPECT_EQ(SelectModule(QStringLiteral("T")), uses) << "the use count as it stands";
    EXPECT_EQ(ReadValue(menuDbPath(), QStringLiteral("SELECT \"使用数\" FROM \"表总表\" WHERE \"类别ID\" = 'T'")).toInt(),
              uses);
    EXPECT_EQ(ModuleDbConnection, QStringLiteral("Dbq=") + AppPath + QStringLiteral("QyGsTest.db;"));
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("原来的名称"));

    Edit();
    host->messages.clear();
    host->answers = {MessageAnswer::Yes};
    QElapsedTimer t;
    t.start();
    w->Command保存->click();
    EXPECT_LT(t.elapsed(), DbBusyTimeoutMs) << "nothing is waited for";
    ASSERT_EQ(host->messages.size(), 1) << "no question before a save that cannot be made";
    EXPECT_EQ(host->lastMessage(), SaveFailed(DbFault::ReadOnly)) << qPrintable(readOnly.how());
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("所在的文件夹 [ ") + QDir::toNativeSeparators(dir.path())
                                             + QStringLiteral(" ] 是只读的，不能写入。")));
    ExpectEditKeptAndNothingStored(before);

    host->openNames = {picture};
    w->Command式2添加->click();
    EXPECT_EQ(host->lastMessage(),
              DbFaultText(DbFault::ReadOnly, testDb) + QStringLiteral("\r\n图片没有保存，显示的图片不变。"));
    EXPECT_EQ(Stored(), before);
}
