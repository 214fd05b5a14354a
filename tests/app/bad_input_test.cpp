// Foreign, truncated and random project files never crash the program and
// never leave it in a state that cannot be saved.
#include <gtest/gtest.h>

#include <random>

#include "app_fixture.h"

namespace quorvel {
namespace {

std::string RandomLine(std::mt19937& random) {
    static const std::string alphabet = "GOSE *0123456789-+abcXYZ\xe9\t\x01";
    std::uniform_int_distribution<int> length(0, 300),
        pick(0, static_cast<int>(alphabet.size()) - 1);
    std::string line(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : line)
        c = alphabet[static_cast<std::size_t>(pick(random))];
    return line;
}

TEST(BadInput, RandomConfigurationLinesLoadAndStoreWithoutHarm) {
    std::mt19937 random(20261221);
    for (const char* family : {"AVR", "PIC"}) {
        AppFixture f(family);
        TForm1& form = f.Start();
        for (int round = 0; round < 40; ++round) {
            form.ResetProjectDocument();
            for (std::size_t line = 0; line <= 47; ++line)
                form.ProjectDocument.Set(line, RandomLine(random));
            for (std::size_t line = 1000; line < 1600; line += 7)
                form.ProjectDocument.Set(line, RandomLine(random));
            form.ProjectDocument.Set(0, (round % 2 ? "G " : "O ") + form.ProjectDocument.Get(0));
            EXPECT_NO_THROW({
                form.LoadGrafcetConfiguration();
                form.StoreProjectConfiguration();
                form.LoadFlowchartConfiguration();
                form.StoreProjectConfiguration();
                form.ListSteps();
                form.ListStepTimers();
                f.fake.host.Advance(400); // the dialogs' upkeep on what was loaded
            });
        }
    }
}

TEST(BadInput, ForeignAndTruncatedFilesOpenOrAreRefusedCleanly) {
    const std::string files[] = {
        "",                                // empty: no header, the other family
        "G AT",                            // header only
        "O ATmega16\r\n\r\n",              // truncated right after the header
        std::string("G AT\0\0\0", 7),      // bytes that are not text
        "O AT" + std::string(100000, 'x'), // an over-long line
    };
    for (const std::string& bytes : files) {
        AppFixture f;
        TForm1& form = f.Start();
        f.fake.files.Files["/w/f.gro"] = bytes;
        f.fake.dialogs.FileChoices.push_back("/w/f.gro");
        EXPECT_NO_THROW(form.Ouvrir1Click());
        if (f.fake.app.Terminated())
            continue; // the other family's files end the program, as designed
        EXPECT_EQ(form.ProjectFileName, "/w/f.gro");
        f.fake.host.Advance(600);
        EXPECT_NO_THROW(form.Enregistrer1Click());
        EXPECT_FALSE(f.File("/w/f.gro").empty());
    }
}

} // namespace
} // namespace quorvel
