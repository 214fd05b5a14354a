// Applying a language to the program.
#include "app/form1.h"

namespace quorvel {

void TForm1::SetLanguageFrench() {
    Texts.Apply(Language::French);
}
void TForm1::SetLanguageEnglish() {
    Texts.Apply(Language::English);
}
void TForm1::SetLanguageSpanish() {
    Texts.Apply(Language::Spanish);
}

} // namespace quorvel
