#pragma once
// A project built in a few lines for the generator tests: the configuration
// as the dialogs would store it, then the cells of the Grafcet page.
#include <array>
#include <string>

#include <ostream>

#include "codegen/diagnostic.h"
#include "codegen/generator_input.h"
#include "document/configuration_lines.h"
#include "document/project_document.h"
#include "editor/grafcet_cells.h"

namespace quorvel {

inline void PrintTo(const Diagnostic& d, std::ostream* os) {
    *os << "{\"" << d.Message << "\" page " << d.Page << " cell " << d.Column << "," << d.Row
        << "}";
}

struct TestProject {
    explicit TestProject(std::string chip = "AT90S8535", bool grafcet = true) {
        ResetProjectDocument(doc);
        config.Grafcet = grafcet;
        config.Chip = std::move(chip);
        for (PinSetting& pin : config.Pins)
            pin = {false, ""};
        config.RA4 = {false, ""};
    }

    // Pin rows 1 to 32: port A bit 0 is row 1, port D bit 7 row 32.
    TestProject& Output(int row, std::string name) {
        config.Pins[static_cast<std::size_t>(row)] = {true, std::move(name)};
        return *this;
    }
    TestProject& Input(int row, std::string name) {
        config.Pins[static_cast<std::size_t>(row)] = {false, std::move(name)};
        return *this;
    }
    TestProject& Cell(int c, int r, std::string text) {
        doc.Set(MainPageCellsFirst + 40 * static_cast<std::size_t>(c) + static_cast<std::size_t>(r),
                std::move(text));
        return *this;
    }
    TestProject& Step(int c, int r, int number, std::array<std::string, 4> actions = {},
                      std::string procedure = {}) {
        return Cell(c, r, StepCellText(false, {number, std::move(actions), std::move(procedure)}));
    }
    TestProject& InitialStep(int c, int r, int number, std::array<std::string, 4> actions = {},
                             std::string procedure = {}) {
        return Cell(c, r, StepCellText(true, {number, std::move(actions), std::move(procedure)}));
    }
    TestProject& Transition(int c, int r, std::string display, std::string code) {
        return Cell(c, r, TransitionCellText(display, code));
    }
    TestProject& Jump(int c, int r, int target) {
        return Cell(c, r, JumpCellText("X" + std::to_string(target)));
    }
    // Writes the text over a drawn cell's characters from the 1-based
    // column, as a file edited by hand may hold them.
    TestProject& Overwrite(int c, int r, std::size_t column, std::string_view text) {
        const std::size_t line =
            MainPageCellsFirst + 40 * static_cast<std::size_t>(c) + static_cast<std::size_t>(r);
        std::string cell = doc.Get(line);
        cell.replace(column - 1, text.size(), text);
        return Cell(c, r, std::move(cell));
    }

    // Stores the configuration and reads the input as the loaders leave it.
    GeneratorInput Read(const LanguageTable& texts = StandardTexts(Language::French)) {
        StoreConfigurationLines(config, doc);
        return GeneratorInputOf(doc, texts);
    }

    StoredConfiguration config;
    LineBuffer doc;
};

} // namespace quorvel
