// The atlas editor stores a program that means what the author typed, or keeps
// a statement it cannot store so behind "请修改" exactly as typed. Each program
// below is typed key by key into the program box, saved, saved again, reopened
// and computed on its page as a user computes it.
#include <QTest>

#include "atlas/ui/formgs.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::Choose;

namespace {

// A key for each character: ASCII keys, Return for a line end, any other
// character as an input method hands it over.
void TypeKeys(QWidget* box, const QString& text)
{
    for (const QChar ch : text) {
        if (ch == u'\n')
            QTest::keyClick(box, Qt::Key_Return);
        else if (ch.unicode() < 0x80)
            QTest::keyClick(box, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

QString Unmended(const QString& statement)
{
    return QStringLiteral("公式语句“%1”尚待修改，不能计算！请按格式修改后再计算。").arg(statement);
}

class EditorTidyTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("整理")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("第一个"));
    }
    QString StoredInDatabase(const QString& id) const
    {
        return qy::test::ReadValue(testDb, QStringLiteral("SELECT \"算式\" FROM \"公式库\" WHERE \"ID号\" = '%1'").arg(id))
            .toString();
    }
};

} // namespace

TEST_F(EditorTidyTest, AProgramIsStoredAsItReadsOrMarkedAsTyped)
{
    struct Case {
        const char* typed;
        const char* stored; // as the box shows it after the save and the database holds it
        QString shown;      // the page's result box for x = 3, a = 5, u = 1,2,3, v = 4,5,6
    };
    const Case cases[] = {
        // Rows that may stay empty: a statement that does not read is kept as typed.
        {"可空(W)(0); →S=X", "请修改可空(W)(0);  →S = X;", Unmended(QStringLiteral("请修改可空(W)(0)"))},
        {"可空(Y)(); →S=X", "请修改可空(Y)();  →S = X;", Unmended(QStringLiteral("请修改可空(Y)()"))},
        {"可空(Y)(零); →S=X", "请修改可空(Y)(零);  →S = X;", Unmended(QStringLiteral("请修改可空(Y)(零)"))},
        {"可空(MN)(0); →S=X", "请修改可空(MN)(0);  →S = X;", Unmended(QStringLiteral("请修改可空(MN)(0)"))},
        // A ";" inside a domain statement's words belongs to them.
        {"须(X>0)(长度; 宽度)(X > 0); →S=X", "须(X > 0)(长度; 宽度)(X > 0);  →S = X;", QStringLiteral("S = 3")},
        {"须(X>5)(长度 x)(x > 5；且为整数); →S=X", "须(X > 5)(长度 x)(x > 5；且为整数);  →S = X;",
         QStringLiteral("输入的“长度 x”超出本页范围：x > 5；且为整数。请修改输入数据。")},
        // What an ordinary statement cannot keep as it reads.
        {"A=X>0; →S=A", "请修改A=X>0;  →S = A;", Unmended(QStringLiteral("请修改A=X>0"))},
        {"→长度=X*2", "→长度 = X * 2;", QStringLiteral("长度 = 6")},
        {"→S=Σ(1)(UN)(U*V)", "请修改→S=Σ(1)(UN)(U*V);", Unmended(QStringLiteral("请修改→S=Σ(1)(UN)(U*V)"))},
        {"A=1;甲甲D(44.9)=45)(b)(b);B=2", "A = 1;  请修改甲甲D(44.9)=45)(b)(b);  B = 2;",
         Unmended(QStringLiteral("请修改甲甲D(44.9)=45)(b)(b)"))},
        {"A=1%%;→A=A", "请修改A=1%%;  →A = A;", Unmended(QStringLiteral("请修改A=1%%"))},
        // A marked statement stays marked, the old model texts too.
        {"请修改If(1)(F=1)(F=0)", "请修改If(1)(F=1)(F=0);", Unmended(QStringLiteral("请修改If(1)(F=1)(F=0)"))},
        {"请修改U=(1,3,5);请修改F=Σ(0)(5)(U)", "请修改U=(1,3,5);  请修改F=Σ(0)(5)(U);",
         Unmended(QStringLiteral("请修改U=(1,3,5)"))},
        {"积分赋值算式的格式应为 F=∫(0)(2)(X)(100)", "积分赋值算式的格式应为 F=∫(0)(2)(X)(100);",
         Unmended(QStringLiteral("积分赋值算式的格式应为 F=∫(0)(2)(X)(100)"))},
        // Conditions that tidying would read otherwise.
        {"须(A0)(a)(b); →S=A", "请修改须(A0)(a)(b);  →S = A;", Unmended(QStringLiteral("请修改须(A0)(a)(b)"))},
        {"须(...=.)(a)(b); →S=A", "请修改须(...=.)(a)(b);  →S = A;", Unmended(QStringLiteral("请修改须(...=.)(a)(b)"))},
        {"须(X<1234567890123456789012345678901)(a)(b); →S=X",
         "请修改须(X<1234567890123456789012345678901)(a)(b);  →S = X;",
         Unmended(QStringLiteral("请修改须(X<1234567890123456789012345678901)(a)(b)"))},
        // A branch that does not tidy marks its conditional, never stored as an empty branch.
        {"A=1; IF(A)(B=1..2)(B=3); →B=B", "A = 1;  请修改IF(A)(B=1..2)(B=3);  →B = B;",
         Unmended(QStringLiteral("请修改IF(A)(B=1..2)(B=3)"))},
        // Signs as an input method types them, and a name that is a word.
        {"→F=X*9|9/5+32", "→F = X * 9 / 9 / 5 + 32;", QStringLiteral("F = 32.6")},
        {"→A﹦1", "→A = 1;", QStringLiteral("A = 1")},
        {"→长，宽=A", "→长，宽 = A;", QStringLiteral("长，宽 = 5")},
        // The small semicolon ends a statement; white space after one is no part of it.
        {"A=2﹔→B=A", "A = 2;  →B = A;", QStringLiteral("B = 2")},
        {"须(C<90)(x)\n;A=1", "请修改须(C<90)(x);  A = 1;", Unmended(QStringLiteral("请修改须(C<90)(x)"))},
        {"须(C<90)(x)\t;A=1", "请修改须(C<90)(x);  A = 1;", Unmended(QStringLiteral("请修改须(C<90)(x)"))},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed), stored = QString::fromUtf8(c.stored);
        SCOPED_TRACE(c.typed);
        const QString id = QStringLiteral("TstE%1").arg(++n, 2, 10, QLatin1Char('0'));
        ModuleFormulaId = QStringLiteral("Tst01");
        Open();
        TypeFormula(id, QStringLiteral("整理"), QString());
        Choose(w->Combo参数, 18); // rows of groups 1, 2 and 5
        for (int row = 1; row <= kRowCount; ++row)
            w->RtxtBL[size_t(row)]->setText(QString());
        for (const auto& [row, name] : {std::pair{1, "x"}, std::pair{6, "a"}, std::pair{21, "u"}, std::pair{22, "v"}})
            w->RtxtBL[size_t(row)]->setText(QString::fromLatin1(name));
        w->Txt算式->setFocus();
        TypeKeys(w->Txt算式, typed);
        ASSERT_EQ(w->Txt算式->text(), typed);

        host->answers = {MessageAnswer::Yes};
        w->Command保存->click();
        EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
        EXPECT_EQ(w->Txt算式->text(), stored);
        EXPECT_EQ(StoredInDatabase(id), stored);

        // Saved again: nothing changes.
        host->answers = {MessageAnswer::Yes};
        w->Command保存->click();
        EXPECT_EQ(host->lastMessage(), QStringLiteral("是否修改当前公式记录---保存到数据库中？"));
        EXPECT_EQ(w->Txt算式->text(), stored);
        EXPECT_EQ(StoredInDatabase(id), stored);

        // Reopened, then computed on its page.
        ModuleFormulaId = id;
        Open();
        EXPECT_EQ(w->Txt算式->text(), stored);
        w->Command使用->click();
        ASSERT_EQ(TakeReplacement(), WindowId::Atlas);
        w.reset();
        Select(QStringLiteral("T"));
        ModuleFormulaId = id;
        FormGS book;
        book.show();
        ASSERT_EQ(book.Lab编号->text(), id);
        for (const auto& [row, keys] : {std::pair{1, "3"}, std::pair{6, "5"}, std::pair{21, "1,2,3"}, std::pair{22, "4,5,6"}})
            QTest::keyClicks(book.TxtBL[size_t(row)], QString::fromLatin1(keys));
        host->messages.clear();
        book.dcBut计算->click();
        EXPECT_EQ(book.TxtSc->text().trimmed(), c.shown);
        // A statement left to mend fails the run, never passes over in silence.
        EXPECT_EQ(host->messages.isEmpty(), !stored.contains(QStringLiteral("请修改"))
                                                 && !stored.contains(QStringLiteral("格式应为"))
                                                 && !c.shown.startsWith(QStringLiteral("输入的")));
    }
}
