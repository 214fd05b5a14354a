/*
 * Finds the wording of a failure reason in one small table, either by errno number or by the
 * system's own words for that number. The search by words ends in the search by number, and a
 * reason the table lacks comes back in the system's words as Windows-1252 text.
 */
#include "document/system_reason.h"

#include <cerrno>
#include <cstring>

#include "platform/text_codec.h"

namespace quorvel {
namespace {

struct Reason {
    int number;
    const char* french;
    const char* english;
    const char* spanish;
};

// Texts are Windows-1252 bytes. A hex escape takes in every hex digit after it, so \xe9 followed
// by e or c needs the literal split there.
constexpr Reason kReasons[] = {
    {ENOENT, "aucun fichier ou dossier de ce nom", "no such file or folder",
     "no existe ning\xfa"
     "n archivo o carpeta con ese nombre"},
    {EACCES,
     "permission refus\xe9"
     "e",
     "permission denied", "permiso denegado"},
    {ENOEXEC,
     "ce fichier n'est pas un programme ex\xe9"
     "cutable",
     "this file is not an executable program", "este archivo no es un programa ejecutable"},
    {EBUSY, "p\xe9riph\xe9rique ou ressource occup\xe9", "device or resource busy",
     "dispositivo o recurso ocupado"},
    {ENOSPC, "plus de place libre sur le disque", "no space left on the disk",
     "no queda espacio libre en el disco"},
    {EISDIR, "c'est un dossier", "it is a folder", "es una carpeta"},
};

} // namespace

std::string SystemReasonText(Language language, int errorNumber) {
    for (const Reason& r : kReasons) {
        if (r.number != errorNumber) continue;
        switch (language) {
        case Language::English:
            return r.english;
        case Language::Spanish:
            return r.spanish;
        case Language::French:
            return r.french;
        }
    }
    // The system's words follow its locale, in UTF-8.
    return Utf8ToCp1252(std::strerror(errorNumber));
}

std::string SystemReasonText(Language language, const std::string& systemWords) {
    for (const Reason& r : kReasons) {
        // strerror is asked again for each row, so the words match only if they were produced in
        // the same locale.
        if (systemWords == Utf8ToCp1252(std::strerror(r.number)))
            return SystemReasonText(language, r.number);
    }
    return systemWords;
}

} // namespace quorvel
