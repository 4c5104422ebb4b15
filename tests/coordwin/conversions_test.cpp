#include "coordwin/coordtables.h"
#include "coordwin/listpasses.h"
#include "coordwin/pairstep.h"
#include "grid/text/gridtext.h"
#include "tests/coordwin/gridwindow_fixture.h"

using namespace qy;
using qy::test::Fill;
using qy::test::GridWindowTest;
using qy::test::Points;
using qy::test::Rows;

namespace {

// Rows are written Y before X, as both grids of the window show them.
const Rows kSampleLatLong = {{"D01", "117°45′14.1234\"", "39°39′26.0000\"", "23.441", ""},
                             {"D02", "117°48′18.3456\"", "39°39′26.7863\"", "19.838", ""}};
// The same as the tidy of a conversion leaves them.
const Rows kSampleTidied = {{"D01", "117°45′14.12340\"", "39°39′26.00000\"", "23.441", ""},
                            {"D02", "117°48′18.34560\"", "39°39′26.78630\"", "19.838", ""}};

struct Conversion {
    const char* what;
    int type = TypeBJ;
    int option = 0;
    const char* left = "117度 <6>";
    const char* right = "117度 <6>";
    int zoneItem = 0;
    ConvertDirection direction = ConvertDirection::LeftToRight;
    Rows source;
    Rows target;       // the target grid's rows afterwards
    Rows sourceAfter;  // the source grid's rows afterwards (tidied); empty: as given
};

} // namespace

TEST_F(GridWindowTest, ConversionsWithinOneSystem)
{
    const Conversion cases[] = {
        {"sample points, zone by the meridian: no zone number in Y", TypeBJ, 0, "117度 <6>", "117度 <6>", 0,
         ConvertDirection::LeftToRight, kSampleLatLong,
         {{"D01", "00564702.598", "4391819.315", "23.441", ""}, {"D02", "00569094.147", "4391881.701", "19.838", ""}},
         kSampleTidied},
        {"three-degree zones: zone 39 in the millions of Y", TypeBJ, 0, "117度 <6>", "117度 <6>", 2,
         ConvertDirection::LeftToRight, kSampleLatLong,
         {{"D01", "39564702.598", "4391819.315", "23.441", ""}, {"D02", "39569094.147", "4391881.701", "19.838", ""}},
         kSampleTidied},
        {"zone change 117 to 120: the second pass's note only", TypeBJ, 2, "117度 <6>", "120度", 2,
         ConvertDirection::LeftToRight,
         {{"D01", "39564702.598", "4391819.315", "23.441", "old note"}, {"D02", "39569094.147", "4391881.701", "", ""}},
         {{"D01", "40307230.753", "4393959.672", "23.441", "跨带"}, {"D02", "40311623.654", "4393875.236", "", "跨带"}},
         {{"D01", "39564702.598", "4391819.315", "23.441", "old note"},
          {"D02", "39569094.147", "4391881.701", "", ""}}},
        // Without zone numbers only the meridians tell the zones apart: a swap of
        // left and right would give the list back unchanged.
        {"zone change 117 to 120 without zone numbers", TypeBJ, 2, "117度 <6>", "120度", 0,
         ConvertDirection::LeftToRight, {{"D01", "564702.598", "4391819.315", "23.441", ""}},
         {{"D01", "00307230.753", "4393959.672", "23.441", ""}},
         {{"D01", "00564702.598", "4391819.315", "23.441", ""}}},
        {"and back from 120 to 117", TypeBJ, 2, "117度 <6>", "120度", 0, ConvertDirection::RightToLeft,
         {{"D01", "307230.753", "4393959.672", "23.441", ""}},
         {{"D01", "00564702.598", "4391819.315", "23.441", ""}},
         {{"D01", "00307230.753", "4393959.672", "23.441", ""}}},
        // A point a pass cannot convert shows no zeros as coordinates, and the
        // message names it like every other row left out.
        {"latitude 95 fails in its row alone", TypeBJ, 0, "117度 <6>", "117度 <6>", 0, ConvertDirection::LeftToRight,
         {kSampleLatLong[0], {"P2", "117°00′00\"", "95°00′00\"", "5", ""}, kSampleLatLong[1]},
         {{"D01", "00564702.598", "4391819.315", "23.441", ""},
          {"P2", "", "", "5.000", "?纬度X>90"},
          {"D02", "00569094.147", "4391881.701", "19.838", ""}},
         {kSampleTidied[0], {"P2", "117°00′00.00000\"", "95°00′00.00000\"", "5.000", ""}, kSampleTidied[1]}},
        {"right to left: blank IDs numbered, the right grid kept", TypeBJ, 0, "117度 <6>", "117度 <6>", 0,
         ConvertDirection::RightToLeft,
         {{"", "564702.598", "4391819.315", "23.441", ""}, {"", "569094.147", "4391881.701", "", ""}},
         {{"D001", "117°45′14.12340\"", "39°39′25.99998\"", "23.441", ""},
          {"D002", "117°48′18.34558\"", "39°39′26.78630\"", "", ""}},
         {{"D001", "00564702.598", "4391819.315", "23.441", ""}, {"D002", "00569094.147", "4391881.701", "", ""}}},
        {"grid to latitude/longitude on the 西安80 ellipsoid", TypeXA, 1, "117度 <6>", "117度 <6>", 2,
         ConvertDirection::LeftToRight, {{"A", "39564702.598", "4391819.315", "", ""}},
         {{"A", "117°45′14.19419\"", "39°39′28.45189\"", "", ""}}, {}},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        ClearSample();
        SetListIndex(w->Combo4, c.type);
        SetOption(w->OptionA[size_t(c.option)], true);
        SetListIndex(w->ComboLeft, int(MeridianItems().indexOf(QString::fromUtf8(c.left))));
        SetListIndex(w->ComboRight, int(MeridianItems().indexOf(QString::fromUtf8(c.right))));
        SetListIndex(w->ComboFenDai, c.zoneItem);
        const bool toRight = c.direction == ConvertDirection::LeftToRight;
        FlexGrid* source = toRight ? w->FlexGrid1 : w->FlexGrid2;
        FlexGrid* target = toRight ? w->FlexGrid2 : w->FlexGrid1;
        Fill(source, c.source);
        Fill(target, {{"X1", "1", "2", "3", "stale"}});

        (toRight ? w->dcButJiSuan1 : w->dcButJiSuan2)->click();

        EXPECT_EQ(Points(target), c.target);
        EXPECT_EQ(Points(source), c.sourceAfter.isEmpty() ? c.source : c.sourceAfter);
        EXPECT_EQ(target->ZovZbDaLei(), CoordinateTypeName(c.type));
        EXPECT_EQ(w->ChosenOption(), c.option) << "the grid forms still fit the option";
        if (QString::fromUtf8(c.what).startsWith(QStringLiteral("latitude 95"))) {
            ASSERT_EQ(host->messages.size(), 1);
            EXPECT_EQ(host->lastMessage(),
                      QStringLiteral("左侧网格中有 1 个点无法转换（超出了坐标类型、分带或工作区的范围），结果中这些行没有坐标，"
                                     "备注栏注明了原因：\r\n\r\n第 2 行（P2）：?纬度X>90\r\n\r\n"
                                     "请检查这些点的坐标，以及坐标类型、中央子午线和转换方式。"));
            host->messages.clear();
        }
        EXPECT_TRUE(host->messages.isEmpty());
    }
}

TEST_F(GridWindowTest, EmptySourceGivesAnEmptyTargetWithItsNameAndForm)
{
    SetListIndex(w->Combo4, TypeWGSS);
    SetOption(w->OptionA[1], true);
    test::ChooseForm(w->FlexGrid2, 4);
    Fill(w->FlexGrid1, {{"ID only"}, {"", "", "", "", "a note only"}});
    Fill(w->FlexGrid2, {{"X1", "1", "2", "3", "stale"}});
    w->dcButJiSuan1->click();
    EXPECT_TRUE(Points(w->FlexGrid2).isEmpty());
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("WGS84_S"));
    EXPECT_EQ(w->FlexGrid2->ZovZbXing(), 4);
}

TEST_F(GridWindowTest, PairConversionRefusesWithoutWorkAreas)
{
    ClearSample();
    SetListIndex(w->ComboDaLei, 1);
    Fill(w->FlexGrid1, {{"P1", "564702.598", "4391819.315", "", ""}});
    Fill(w->FlexGrid2, {{"P9", "1", "2", "", ""}});
    w->dcButJiSuan1->click();
    w->dcButJiSuan2->click();
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_EQ(host->messages[0].text, PairConversionUnavailableMessage);
    EXPECT_EQ(Points(w->FlexGrid1), (Rows{{"P1", "564702.598", "4391819.315", "", ""}})) << "nothing touched";
    EXPECT_EQ(Points(w->FlexGrid2), (Rows{{"P9", "1", "2", "", ""}}));
}

namespace {

// A pair step as the work areas will plug in: two areas per pair, and a pass
// that shifts every point by the chosen area's number of metres.
class ShiftingPairStep : public DatumPairStep {
public:
    static inline QList<ListConversion> seen;
    std::optional<QStringList> LoadAreaList(int pair) override
    {
        return QStringList{QStringLiteral("区%1-10").arg(pair), QStringLiteral("区%1-20").arg(pair)};
    }
    bool LoadAreaParameters(const QString& name, short systemAType, WorkAreaShown& shown) override
    {
        shift_ = name.section(QLatin1Char('-'), 1).toDouble();
        shown = {QStringLiteral("2026-01-02"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("80"),
                 QStringLiteral("117.0000"), CoordinateTypeName(systemAType)};
        return true;
    }
    QString Refusal(const ListConversion&) const override { return {}; }
    void RunPairPasses(const ListConversion& c) override
    {
        seen << c;
        for (int i = 1; i <= GridRowCount; ++i) {
            GridNumX[size_t(i)] += shift_;
            GridNumRemarks[size_t(i)] = QStringLiteral("R=0km");
        }
    }

private:
    double shift_ = 0;
};

} // namespace

TEST_F(GridWindowTest, WorkAreasPlugIntoThePairStep)
{
    SetDatumPairStepMaker([] { return std::make_unique<ShiftingPairStep>(); });
    Open();
    ClearSample();
    ShiftingPairStep::seen.clear();

    SetListIndex(w->ComboDaLei, 3);
    ASSERT_EQ(w->ComboQuYuB->count(), 2);
    EXPECT_EQ(w->ComboQuYuB->currentText(), QStringLiteral("区2-10")) << "the first area is loaded at once";
    EXPECT_EQ(w->TextB1->text(), QStringLiteral("2026-01-02"));
    EXPECT_EQ(w->LabelB11->text(), QStringLiteral("北京54"));
    SetListIndex(w->ComboQuYuB, 1);

    Fill(w->FlexGrid1, {{"P1", "39564702.598", "4391819.315", "", ""}});
    w->dcButJiSuan1->click();
    EXPECT_EQ(Points(w->FlexGrid2), (Rows{{"P1", "39564702.598", "4391839.315", "", "R=0km"}}));
    EXPECT_EQ(w->FlexGrid2->ZovZbDaLei(), QStringLiteral("国家2000"));
    ASSERT_EQ(ShiftingPairStep::seen.size(), 1);
    const ListConversion& c = ShiftingPairStep::seen[0];
    EXPECT_EQ(c.datumPair, 2);
    EXPECT_EQ(c.option, 2);
    EXPECT_EQ(c.leftType, TypeBJ);
    EXPECT_EQ(c.rightType, Type2K);
    EXPECT_TRUE(c.leftToRight());
    EXPECT_TRUE(host->messages.isEmpty());

    SetDatumPairStepMaker({});
}
