// The editor's decisions without its window: formula IDs, the keypad, the
// toolbar's raising and lowering, default names, picture files, user marks.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "atlas/editing.h"
#include "atlas/navigation.h"
#include "atlas/picturefile.h"
#include "atlas/richformat.h"
#include "tests/support/printers.h"
#include "tests/support/sqlfixtures.h"
#include "platform/database.h"

using namespace qy;

TEST(FormulaIds, PrefixIsAddedWhenItFits)
{
    struct Row {
        QString prefix, typed;
        bool valid;
        QString id;
    };
    const QString five = QStringLiteral("DiZhi"), twelve = QStringLiteral("ABCDEFGHIJKL");
    const Row rows[] = {
        {five, QStringLiteral("0700001"), true, QStringLiteral("DiZhi0700001")},
        {five, QStringLiteral("123456789012345"), true, QStringLiteral("DiZhi123456789012345")}, // 15 characters
        {five, QStringLiteral("1234567890123456"), false, QString()},                        // 16 without the prefix
        {five, QStringLiteral("  DiZhi1  "), true, QStringLiteral("DiZhi1")},                // 6 with it: as typed
        {five, QStringLiteral("DiZhi123456789012345"), true, QStringLiteral("DiZhi123456789012345")},
        {five, QStringLiteral("DiZhi1234567890123456"), false, QString()}, // 21 characters
        {five, QStringLiteral("DiZhi"), true, QStringLiteral("DiZhiDiZhi")}, // the prefix alone gets it twice
        {five, QStringLiteral("dizhi01"), true, QStringLiteral("DiZhidizhi01")},
        {five, QStringLiteral("   "), false, QString()},
        {QString(), QStringLiteral(" 12345678901234567890 "), true, QStringLiteral("12345678901234567890")},
        // A long prefix: 10 characters pass the rules as a 22-character ID.
        {twelve, QStringLiteral("0123456789"), true, twelve + QStringLiteral("0123456789")},
        {twelve, QStringLiteral("0123456789012"), false, QString()}, // 13 without the prefix
    };
    for (const Row& r : rows) {
        const FormulaIdCheck c = ValidateFormulaId(r.typed, r.prefix);
        EXPECT_EQ(c.valid, r.valid) << qPrintable(r.prefix + "|" + r.typed);
        if (r.valid) {
            EXPECT_EQ(c.id, r.id) << qPrintable(r.prefix + "|" + r.typed);
        }
    }
}

TEST(EditorKeypad, InsertsAtTheSavedCaretInPlaceOfTheSelection)
{
    struct Row {
        QString text;
        int start, length;
        QString key, expected;
        int caret;
    };
    const Row rows[] = {
        {QStringLiteral("A+B"), 2, 0, QStringLiteral("Sin(1)"), QStringLiteral("A+Sin(1)B"), 8},
        {QStringLiteral("A+B"), 2, 1, QStringLiteral("Sin(1)"), QStringLiteral("A+Sin(1)"), 8},
        {QString(), 0, 0, QStringLiteral("If(3-2)(X=1)(X=0);"), QStringLiteral("If(3-2)(X=1)(X=0);"), 18},
        // A caret saved at 40 in a text since replaced by one of 10 characters.
        {QStringLiteral("0123456789"), 40, 0, QStringLiteral("π"), QStringLiteral("0123456789π"), 11},
    };
    for (const Row& r : rows) {
        const KeypadEdit e = KeypadInsert(r.text, r.start, r.length, r.key);
        EXPECT_EQ(e.text, r.expected) << qPrintable(r.text);
        EXPECT_EQ(e.caret, r.caret) << qPrintable(r.text);
    }
}

TEST(RichFormat, RaisingAndLoweringClimbAndStop)
{
    using Seq = std::vector<std::pair<int, int>>;
    const auto run = [](bool raise, double size, int offset, int presses) {
        Seq out;
        std::optional<double> s = size;
        std::optional<int> o = offset;
        for (int i = 0; i < presses; ++i) {
            const RaisedText t = raise ? RaiseSelection(s, o) : LowerSelection(s, o);
            out.emplace_back(t.size, t.offset);
            s = t.size;
            o = t.offset;
        }
        return out;
    };
    EXPECT_EQ(run(true, 18, 0, 7), (Seq{{11, 88}, {8, 128}, {8, 168}, {8, 208}, {8, 248}, {8, 260}, {8, 260}}));
    EXPECT_EQ(run(false, 18, 0, 4), (Seq{{11, -33}, {8, -63}, {8, -90}, {8, -90}}));
    EXPECT_EQ(run(true, 20, 0, 1), (Seq{{12, 96}})); // 12.5 rounds to the even 12
    EXPECT_EQ(run(false, 25, 0, 1), (Seq{{16, -48}}));
    EXPECT_EQ(run(true, 11, -33, 1), (Seq{{8, 64}})); // lowered text raised starts from the base line
    // A mixed size counts 0 (so 8), a mixed offset 0.
    const RaisedText mixed = RaiseSelection(std::nullopt, std::nullopt);
    EXPECT_EQ(mixed.size, 8);
    EXPECT_EQ(mixed.offset, 64);
}

TEST(RichFormat, EmptyNameBoxesTakeTheirRowsLetter)
{
    EXPECT_EQ(DefaultParameterName(7, QString()), QStringLiteral(" B"));
    EXPECT_EQ(DefaultParameterName(21, QStringLiteral("   ")), QStringLiteral(" U"));
    EXPECT_EQ(DefaultParameterName(1, QStringLiteral("\t")), QStringLiteral(" X"));
    EXPECT_EQ(DefaultParameterName(22, QStringLiteral("\n")), QStringLiteral(" V"));
    EXPECT_EQ(DefaultParameterName(3, QStringLiteral(" a")), std::nullopt);
    EXPECT_EQ(DefaultParameterName(3, QStringLiteral("　")), std::nullopt); // a full-width blank is text
}

TEST(EditorDeletion, NextPositionComesFromTheOldList)
{
    const int cases[][3] = {{3, 3, 2}, {2, 5, 3}, {1, 2, 2}, {2, 2, 1}, {1, 1, 1}, {0, 4, 1}, {5, 4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(PositionAfterDeletion(c[0], c[1]), c[2]) << c[0] << " of " << c[1];
}

TEST(PictureFiles, SizeLimits)
{
    QTemporaryDir dir;
    const auto file = [&](const char* name, qint64 size) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
        return path;
    };
    struct Row {
        qint64 size;
        PictureRead read;
    };
    const Row rows[] = {{9, PictureRead::TooSmall}, {10, PictureRead::Read}, {600000, PictureRead::Read},
                        {600001, PictureRead::TooLarge}};
    for (const Row& r : rows) {
        QByteArray bytes("old");
        EXPECT_EQ(ReadPictureFile(file("p.jpg", r.size), bytes), r.read) << r.size;
        EXPECT_EQ(bytes.size(), r.read == PictureRead::Read ? r.size : 3) << r.size;
    }
    QByteArray bytes;
    EXPECT_EQ(ReadPictureFile(dir.filePath(QStringLiteral("none.gif")), bytes), PictureRead::Missing);
    EXPECT_EQ(ReadPictureFile(dir.path(), bytes), PictureRead::Missing); // a folder
}

TEST(UserMarks, EmptyMarksAreSkippedButCounted)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("QyJsMenu.db"));
    QString error;
    ASSERT_TRUE(CreateDatabaseFromSql(QStringLiteral("CREATE TABLE \"用户表\" (\"用户号\" TEXT);"
                                                     "INSERT INTO \"用户表\" VALUES ('b'), (''), (NULL), ('a');"),
                                      db, &error))
        << qPrintable(error);
    QStringList marks;
    EXPECT_EQ(LoadUserMarks(QStringLiteral("Dbq=") + db + QStringLiteral(";"), marks), 4);
    EXPECT_EQ(marks, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(LoadUserMarks(QStringLiteral("Dbq=") + dir.filePath(QStringLiteral("none.db")) + QStringLiteral(";"), marks),
              -1);
}

// The book and the editor decide by the same rules what of a record they cannot
// show; the editor also needs its user mark and category among its lists (a
// save writes them back), the book shows any mark and lists any category.
TEST(UnshownFields, TheBookAndTheEditorShareTheRulesButForTheEditorsLists)
{
    FormulaRecord r;
    r.user = QStringLiteral("生人");
    r.category = QStringLiteral("X9");
    r.formula1Height = 250;
    r.uCoins = 99;
    r.format = 2;
    r.unreadable.set(FcProgram);
    r.unreadable.set(FcParameterUnit1 + 2);
    r.unreadable.set(FcDescription);
    const auto columns = [](const QList<UnshownField>& fields) {
        QList<int> out;
        for (const UnshownField& f : fields)
            out << f.column;
        return out;
    };
    const QStringList categories{QString(), QStringLiteral("X1")};
    const QList<UnshownField> book = FieldsTheBookCannotShow(r);
    EXPECT_EQ(columns(FieldsTheEditorCannotShow(r, {QStringLiteral("管理员")}, categories)),
              (QList<int>{FcUser, FcCategory, FcDescription, FcUCoins, FcProgram, FcParameterUnit1 + 2}));
    EXPECT_EQ(columns(book), (QList<int>{FcDescription, FcUCoins, FcProgram, FcParameterUnit1 + 2}));
    // Computing reads the program and the rows' units, not a description or U币.
    EXPECT_EQ(columns(FieldsComputingNeeds(book)), (QList<int>{FcProgram, FcParameterUnit1 + 2}));
}
