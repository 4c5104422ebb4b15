#pragma once
// The grid coordinate window over a test's conversion-data database, its
// datum-pair step the one of the work areas: the fixture of the pair-mode tests.
#include <memory>

#include "coordwin/gridwindowstate.h"
#include "coordwin/ui/formzbgrid.h"
#include "coordwin/workareapairstep.h"
#include "platform/ui/cascade.h"
#include "tests/support/workareadb.h"

namespace qy::test {

class PairGridTest : public WorkAreaDbTest {
protected:
    void SetUp() override
    {
        WorkAreaDbTest::SetUp();
        SetDatumPairStepMaker([] { return std::make_unique<WorkAreaPairStep>(); });
    }
    void TearDown() override
    {
        grid.reset();
        SetDatumPairStepMaker({});
        WorkAreaDbTest::TearDown();
    }
    // The window as at the run's first opening.
    void OpenGrid()
    {
        grid.reset();
        ForgetGridWindowState();
        grid = std::make_unique<FormZbGrid>();
        grid->show();
    }
    // The window again, as the last one was left.
    void ReopenGrid()
    {
        grid.reset();
        grid = std::make_unique<FormZbGrid>();
        grid->show();
    }
    void ChoosePair(int pair) { SetListIndex(grid->ComboDaLei, pair + 1); }

    std::unique_ptr<FormZbGrid> grid;
};

} // namespace qy::test
