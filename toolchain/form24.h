#pragma once
// The compiler error window "Erreur compilation CC5X": the listing that the
// compiler left, shown after a compile that produced no hex file.
#include "platform/form.h"

namespace quorvel {

class TForm24 : public Form {
  public:
    explicit TForm24(Services& services);

    Memo& Memo1 = Add<Memo>("Memo1", this);
    Button& BitBtn1 = Add<Button>("BitBtn1", this);
};

} // namespace quorvel
