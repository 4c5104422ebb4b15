#pragma once
// An atlas editor opened for a test on a small module of its own.
#include <QLineEdit>
#include <memory>

#include "atlas/ui/formsr.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "tests/atlas/atlaswindow_fixture.h"

namespace qy::test {

class EditorTest : public AtlasFolder {
protected:
    void Open()
    {
        w.reset();
        w = std::make_unique<FormSR>();
        w->show();
    }
    // Module T: T01 with one formula, T02 with twelve, T03 with none.
    void MakeListsModule(const QString& prefix = QStringLiteral("Tst"))
    {
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("单个")},
                        {QStringLiteral("T02"), QStringLiteral("十二个")},
                        {QStringLiteral("T03"), QStringLiteral("空的")}},
                       prefix);
        AddFormula(prefix + QStringLiteral("01"), QStringLiteral("T01"), QStringLiteral("唯一"));
        for (int i = 1; i <= 12; ++i)
            AddFormula(prefix + QStringLiteral("2%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("T02"),
                       QStringLiteral("公式%1").arg(i));
    }
    void ExpectNavigation(const QString& caption, bool previous, bool next)
    {
        EXPECT_EQ(w->Command当前->caption(), caption);
        EXPECT_EQ(w->Command上一个->isEnabled(), previous);
        EXPECT_EQ(w->Command下一个->isEnabled(), next);
    }
    // The user types a new formula into the header and the program box.
    void TypeFormula(const QString& id, const QString& name, const QString& program)
    {
        w->TxtID->setText(id);
        w->Txt名称->setText(name);
        w->Txt算式->setText(program);
    }

    // 保存公式, answering Yes to the question.
    void Save()
    {
        host->answers = {MessageAnswer::Yes};
        w->Command保存->click();
    }

    std::unique_ptr<FormSR> w;
};

} // namespace qy::test
