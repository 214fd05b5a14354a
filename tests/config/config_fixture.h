/*
 * Builds the dialogs as members, links them by address and selects a chip, so that a test can
 * click controls and then read pin rows. Time moves only when a test calls Tick, which lets it
 * look at the state before and after the forms' timers run.
 */
#pragma once
// The configuration dialogs on the headless host, linked as the program
// links them, with a chip family and the French texts.
#include <set>
#include <string>

#include "config/chip_table.h"
#include "config/form2.h"
#include "config/form5.h"
#include "config/routine_text_form.h"
#include "platform/fake/fake_services.h"

namespace quorvel {

struct ConfigFixture {
    // The first two letters select the chip list: "ATmega16" gives "AT", "PIC16F877" gives "PI".
    explicit ConfigFixture(const std::string& chip) : family(chip.substr(0, 2)) {
        texts.Apply(Language::French);
        TForm2Links links;
        links.Peripherals = &form5;
        links.Functions = &form10;
        links.Procedures = &form15;
        links.ChipFamily = &family;
        links.Texts = &texts;
        links.ConditionAnalogueRow = {&analogueRow};
        form2.Link(std::move(links));
        form5.Link(form2.ComboBox1, texts);
        form2.ComboBox1.SetItems(ChipNames(family));
        Chip(chip);
    }

    // The family stays as constructed, so the name must come from the same family's list.
    void Chip(const std::string& name) {
        form2.ComboBox1.SetItemIndex(form2.ComboBox1.IndexOf(name));
    }
    void Tick(int ticks = 1) { fake.host.Advance(200 * static_cast<std::uint64_t>(ticks)); }
    PinRow& Row(int row) { return form2.Row(row); }
    // Looks at the name field only; Editable also needs both direction buttons enabled, so it is
    // stricter than not being locked.
    bool Locked(int row) { return !Row(row).Mnemonic->Enabled; }
    bool Editable(int row) {
        PinRow& r = Row(row);
        return r.Mnemonic->Enabled && r.Input->Enabled && r.Output->Enabled;
    }
    // The channels whose analogue boxes are checked.
    std::set<int> Channels() {
        std::set<int> channels;
        for (int channel = 0; channel < 8; ++channel)
            if (form2.AnalogueBox(channel).Checked()) channels.insert(channel);
        return channels;
    }

    // Declared first because the forms below take its services when they are constructed.
    FakeServices fake;
    std::string family;
    LanguageTable texts;
    TForm2 form2{fake.services};
    TForm5 form5{fake.services};
    TForm10 form10{fake.services};
    TForm15 form15{fake.services};
    Form conditionEditor{fake.services, "TForm4"};
    Label& analogueRow = conditionEditor.Add<Label>("RadioButton6", nullptr);
};

} // namespace quorvel
