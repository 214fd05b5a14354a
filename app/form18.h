#pragma once
// The splash window shown at start-up; it closes itself after about two
// seconds.
#include <cstdint>

#include "platform/form.h"

namespace quorvel {

class TForm18 : public Form {
  public:
    explicit TForm18(Services& services);

    Label& Label10 = Add<Label>("Label10", this);
    Label& Label1 = Add<Label>("Label1", this);
    Label& Label2 = Add<Label>("Label2", this);
    Timer& Timer1 = Add<Timer>("Timer1", this);

    std::uint8_t SplashTicks = 0;

    void Timer1Timer();
};

} // namespace quorvel
