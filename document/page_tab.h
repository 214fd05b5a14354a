#pragma once
// What a page tab of the main window stands for. The captions of the tabs
// are texts of the language they were built in; the program recognises a
// tab by its role, never by its caption.
#include <cstdint>
#include <string>

namespace quorvel {

enum class TabRole { None, MainPage, InterruptPage, CText, Algorithm };

struct PageTab {
    std::string Caption;
    TabRole Role = TabRole::None;
    std::uint8_t PageKind = 0; // of an interrupt page: 1 Timer0, 2 INT0, 3 INT1, 4 RX RS232

    bool IsPage() const { return Role == TabRole::MainPage || Role == TabRole::InterruptPage; }
};

} // namespace quorvel
