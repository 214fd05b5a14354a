#include <gtest/gtest.h>

#include <algorithm>

#include "tests/codegen/flowchart_program_fixture.h"

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;

bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(AvrFlowchartProgram, ADebugBuildTracesTheMainPageInTheFileOnly) {
    FlowchartProject p("ATmega16");
    p.Output(9, "LED").Output(16, "MOT");
    p.Sequence({ActionCell("LED=1")});
    FlowchartFileResult file = FlowchartFile(p, true);
    EXPECT_TRUE(Has(file.Trace, "    step(256);"));
    EXPECT_FALSE(Has(file.Code, "    step(256);"));
    // The link pins of port B in both texts; the link timer's bit alone in TIMSK.
    for (const Lines* text : {&file.Code, &file.Trace}) {
        EXPECT_TRUE(Has(*text, " DDRB=0x41;"));
        EXPECT_TRUE(Has(*text, " TIMSK=0x40;"));
        EXPECT_TRUE(Has(*text, "    #asm(\"sei\")"));
    }
    FlowchartFileResult plain = FlowchartFile(p, false);
    EXPECT_TRUE(Has(plain.Code, " DDRB=0x81;"));
    EXPECT_FALSE(Has(plain.Code, " TIMSK=0x40;") || Has(plain.Code, "    #asm(\"sei\")"));
}

TEST(AvrFlowchartProgram, TimskByChipWithTimer0AndTheLink) {
    struct Case {
        const char* chip;
        bool debug;
        const char* line;
    };
    for (const Case& k :
         {Case{"AT90S8515", false, " TIMSK=0x02;"}, Case{"AT90S8515", true, " TIMSK=0x82;"},
          Case{"ATmega32", true, " TIMSK=0x41;"}, Case{"ATmega8515", true, " TIMSK=0x82;"}}) {
        FlowchartProject p(k.chip);
        p.On(Option::Timer0).Sequence({ActionCell("A=1")}).Sequence({ActionCell("B=1")}, 1);
        p.config.Timer0Prescaler = 5;
        EXPECT_TRUE(Has(FlowchartFile(p, k.debug).Code, k.line)) << k.chip << k.debug;
    }
}

TEST(AvrFlowchartProgram, UserRoutinesAreFollowedByAnEmptyLineInTheShownTextOnly) {
    FlowchartProject p("ATmega16");
    p.config.RoutineNames[0] = "CARRE";
    p.config.RoutineBodies[0] = {"int CARRE(int x)", "{", "return x*x;", "}"};
    p.Sequence({ActionCell("A=1")});
    FlowchartFileResult file = FlowchartFile(p);
    auto at = [](const Lines& text) {
        return std::find(text.begin(), text.end(), "return x*x;") - text.begin();
    };
    ASSERT_LT(static_cast<std::size_t>(at(file.Code)), file.Code.size());
    EXPECT_EQ(file.Code[static_cast<std::size_t>(at(file.Code)) + 2], "");
    EXPECT_EQ(file.Code.size(), file.Trace.size() + 1);
}

TEST(AvrFlowchartProgram, TheMonitoredNamesAreThe8And16BitVariables) {
    FlowchartProject p("ATmega16");
    p.Variables(0, {"a"}).Variables(3, {"w1", "w2"}).Variables(4, {"big"});
    p.Sequence({ActionCell("A=1")});
    EXPECT_EQ(FlowchartFile(p).Tables.Names(), (Lines{"a", "w1", "w2"}));
}

TEST(AvrFlowchartProgram, InterruptPagesCountTheirTabs) {
    FlowchartProject p("ATmega16");
    p.On(Option::Timer0, {}).On(Option::Rs232, {4});
    p.config.Timer0Prescaler = 3;
    p.Sequence({ActionCell("A=1")});
    p.Sequence({ActionCell("B=1")}, 1);
    p.Sequence({ActionCell("C=1")}, 4);
    GeneratorInput in = p.Read();
    AvrProgramTexts out;
    MonitoredTables tables;
    AvrFlowchartOutcome o = WriteAvrFlowchartProgram(in, out, tables);
    ASSERT_EQ(o.Pages.size(), 3u);
    EXPECT_EQ(o.Pages[0].Page, 1);
    EXPECT_EQ(o.Pages[0].Tab, 1);
    EXPECT_EQ(o.Pages[1].Page, 4);
    EXPECT_EQ(o.Pages[1].Tab, 2);
    EXPECT_EQ(o.Pages[2].Page, 0);
    EXPECT_FALSE(o.Stopped);
}

TEST(AvrFlowchartProgram, AWalkErrorOnAnyPageStopsWithNothingToSave) {
    for (int faulty : {4, 0}) {
        FlowchartProject p("ATmega16");
        p.On(Option::Rs232, {4});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        p.Put(0, 2, "", faulty); // nothing below the action
        GeneratorInput in = p.Read();
        AvrProgramTexts out;
        out.Code = out.Trace = out.Algorithm = {"#include <mega16.h>"};
        MonitoredTables tables;
        AvrFlowchartOutcome o = WriteAvrFlowchartProgram(in, out, tables);
        EXPECT_TRUE(o.Stopped) << faulty;
        ASSERT_FALSE(o.Pages.empty());
        EXPECT_EQ(o.Pages.back().Page, faulty);
        EXPECT_EQ(o.Pages.back().Error, FlowWalkError::Walk);
        EXPECT_EQ(o.Pages.back().Cell, (FlowCell{0, 2}));
        EXPECT_TRUE(out.Code.empty() && out.Trace.empty() && out.Algorithm.empty());
    }
}

TEST(AvrFlowchartProgram, AnRs232RateTheChipCannotMakeIsRefused) {
    struct Case {
        const char* chip;
        int clock, speed;
        bool refused;
    };
    for (const Case& k :
         {Case{"ATmega16", 0, 9, true},   // 115200 baud at 1 MHz
          Case{"AT90S8515", 15, 1, true}, // 1200 baud at 12 MHz: 624
          Case{"ATmega16", 15, 1, false}, Case{"ATmega16", 6, 0, true}}) { // no rate chosen
        FlowchartProject p(k.chip);
        p.config.ClockIndex = k.clock;
        p.On(Option::Rs232, {k.speed});
        p.Sequence({ActionCell("A=1")});
        p.Sequence({ActionCell("C=1")}, 4);
        GeneratorInput in = p.Read();
        AvrProgramTexts out;
        MonitoredTables tables;
        AvrFlowchartOutcome o = WriteAvrFlowchartProgram(in, out, tables);
        EXPECT_EQ(o.Stopped, k.refused) << k.chip << k.clock << k.speed;
        EXPECT_EQ(o.Refusal.empty(), !k.refused);
        EXPECT_TRUE(o.Pages.empty() || !k.refused);
    }
    FlowchartProject p("AT90S8515");
    p.config.ClockIndex = 15;
    p.On(Option::Rs232, {1});
    EXPECT_EQ(AvrFlowchartRefusal(p.Read()),
              "RS232 : la vitesse de 1200 bauds ne peut pas \xea"
              "tre obtenue avec l'horloge de 12.0000 MHz. Choisissez une autre vitesse ou une "
              "autre horloge.");
}

} // namespace
} // namespace quorvel
