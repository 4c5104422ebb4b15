// The convert frame on plain rows: no grid control, no window.
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "coordwin/coordtables.h"
#include "coordwin/listconversion.h"
#include "coordwin/pairstep.h"
#include "core/outputsettings.h"
#include "grid/text/gridrows.h"
#include "grid/text/gridtext.h"
#include "tests/support/fakehost.h"

using namespace qy;

namespace {

// A grid's rows, tidied and taken into the shared arrays by the grid routines.
class RowsGrid : public ConversionGrid {
public:
    RowsGrid(short form, std::vector<GridRow> rows) : form_(form), rows_(std::move(rows)) {}
    void HideCellEditor() override {}
    void ClearCells() override { rows_.clear(); }
    void SetSystemName(const QString& name) override { name_ = name; }
    short Form() const override { return form_; }
    void TidyIntoArrays() override
    {
        TidyGridRows(rows_, form_, false);
        GridRowsToArrays(GridHeaderRow(name_, form_, false), rows_, form_, false, name_);
    }
    void FillFromArrays() override
    {
        rows_.clear();
        form_ = GridDataForm[0];
        name_ = GridDataSystemName;
        for (int i = 1; i <= GridRowCount; ++i) {
            const size_t k = size_t(i);
            rows_.push_back({GridIds[k], GridYTexts[k], GridXTexts[k], GridHTexts[k], GridRemarks[k]});
        }
    }
    void TakeTextView() override {}
    int PointRows() const override { return int(rows_.size()); }
    QString Cell(int row, int col) const override { return rows_[size_t(row - 1)][size_t(col)]; }
    void SetCell(int row, int col, const QString& text) override { rows_[size_t(row - 1)][size_t(col)] = text; }
    const std::vector<GridRow>& rows() const { return rows_; }
    const QString& name() const { return name_; }

private:
    short form_;
    std::vector<GridRow> rows_;
    QString name_;
};

class NoPairs : public DatumPairStep {
public:
    std::optional<QStringList> LoadAreaList(int) override { return std::nullopt; }
    bool LoadAreaParameters(const QString&, short, WorkAreaShown&) override { return false; }
    QString Refusal(const ListConversion&) const override { return {}; }
    void RunPairPasses(const ListConversion&) override {}
};

} // namespace

TEST(ConversionFrameOnRows, LatitudeLongitudeToGridGivesTheWindowsRows)
{
    test::ScopedFakeHost host;
    SetOutputFormats();
    SetGridFormats();
    const QString q = QStringLiteral("\"");
    RowsGrid left(1, {{"D01", "117°45′14.1234" + q, "39°39′26.0000" + q, "23.441", ""},
                      {"", "", "", "", ""},
                      {"D02", "117°48′18.3456" + q, "39°39′26.7863" + q, "19.838", ""}});
    RowsGrid right(0, {{"X1", "1", "2", "3", "stale"}});
    ListConversion c;
    c.leftType = c.rightType = TypeBJ;
    c.leftMeridian = c.rightMeridian = 117;
    NoPairs pairs;
    ASSERT_TRUE(RunConversionFrame(left, right, c, pairs));
    EXPECT_EQ(right.rows(), (std::vector<GridRow>{{"D01", "00564702.598", "4391819.315", "23.441", ""},
                                                  {"D02", "00569094.147", "4391881.701", "19.838", ""}}));
    EXPECT_EQ(right.name(), CoordinateTypeName(TypeBJ));
    EXPECT_EQ(left.rows()[0][1], "117°45′14.12340" + q) << "the source is tidied";
    EXPECT_TRUE(host->messages.isEmpty());
}
