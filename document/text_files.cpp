/*
 * Moves whole text files between disk and a LineBuffer and words the failures in the language
 * carried by the access object. Loading shows its own message box; saving goes through
 * WriteTextFile, which returns the message, so a caller can pick between an immediate box and a
 * later one. Both failure messages pass the system's reason through SystemReasonText before
 * building the sentence around it.
 */
#include "document/text_files.h"

#include "document/system_reason.h"

namespace quorvel {

std::string FileReadFailedText(Language language, const std::string& path,
                               const std::string& systemReason) {
    // A reason that matches no known system wording passes through unchanged, so a text already in
    // the user's language can be given here too.
    const std::string reason = SystemReasonText(language, systemReason);
    switch (language) {
    case Language::English:
        return "Cannot read the file \"" + path + "\": " + reason;
    case Language::Spanish:
        return "No se puede leer el archivo \"" + path + "\": " + reason;
    // French is the default branch, so the function returns a text for any language value.
    default:
        return "Impossible de lire le fichier \"" + path + "\" : " + reason;
    }
}

std::string ForeignFileNameReason(Language language) {
    switch (language) {
    case Language::English:
        return "its name holds characters outside the Windows-1252 set";
    case Language::Spanish:
        return "su nombre contiene caracteres fuera del juego Windows-1252";
    default:
        return "son nom contient des caract\xe8res hors du jeu Windows-1252";
    }
}

std::string UndecodableFileNameReason(Language language) {
    switch (language) {
    case Language::English:
        return "its name is not valid in the system's encoding";
    case Language::Spanish:
        return "su nombre no es v\xe1lido en la codificaci\xf3n del sistema";
    default:
        return "son nom n'est pas valide dans le codage du syst\xe8me";
    }
}

std::string IncompleteUndoSnapshotReason(Language language) {
    switch (language) {
    case Language::English:
        return "the undo copy is incomplete, shorter than the project";
    case Language::Spanish:
        return "la copia para anular est\xe1 incompleta, m\xe1s corta que el proyecto";
    default:
        return "la copie d'annulation est incompl\xe8te, plus courte que le projet";
    }
}

std::string UnsavableFileNameText(Language language) {
    switch (language) {
    case Language::English:
        return "This file name holds characters that QUORVEL cannot store: ";
    case Language::Spanish:
        return "Este nombre de archivo contiene caracteres que QUORVEL no sabe guardar: ";
    default:
        return "Ce nom de fichier contient des caract\xe8res que QUORVEL ne sait pas "
               "enregistrer : ";
    }
}

std::string FileWriteFailedText(Language language, const std::string& path,
                                const std::string& systemReason) {
    const std::string reason = SystemReasonText(language, systemReason);
    switch (language) {
    case Language::English:
        return "Cannot write the file \"" + path + "\": " + reason +
               ". The previous file is unchanged.";
    case Language::Spanish:
        return "No se puede escribir el archivo \"" + path + "\": " + reason +
               ". El archivo anterior no ha cambiado.";
    default:
        // The literal is broken after \xe9 where c or d follows, because both are hex digits and
        // would be read as part of the escape.
        return "Impossible d'\xe9"
               "crire le fichier \"" +
               path + "\" : " + reason +
               ". Le fichier pr\xe9"
               "c\xe9"
               "dent est inchang\xe9.";
    }
}

bool LoadTextFile(const TextFileAccess& access, const std::string& path, LineBuffer& buffer) {
    std::string error;
    auto bytes = access.files.ReadFile(path, error);
    if (!bytes) {
        access.dialogs.MessageBox(FileReadFailedText(access.language, path, error), "QUORVEL",
                                  MsgIcon::Error, MsgButtons::Ok);
        return false;
    }
    // The buffer is touched only once the bytes are in hand, so a failed read leaves the caller's
    // lines as they were.
    buffer.LoadFromText(*bytes);
    return true;
}

std::string WriteTextFile(const TextFileAccess& access, const std::string& path,
                          const LineBuffer& buffer) {
    std::string error;
    // An empty string means success. A failure can't be mistaken for it, since the message has
    // fixed wording even when the system gives no reason. That message promises an unchanged
    // previous file, which relies on the write being atomic.
    if (access.files.WriteFileAtomic(path, buffer.ToText(), error)) return {};
    return FileWriteFailedText(access.language, path, error);
}

bool SaveTextFile(const TextFileAccess& access, const std::string& path, const LineBuffer& buffer) {
    const std::string failure = WriteTextFile(access, path, buffer);
    // The box is shown here and not in WriteTextFile, so callers of that function don't get a
    // second one.
    if (failure.empty()) return true;
    access.dialogs.MessageBox(failure, "QUORVEL", MsgIcon::Error, MsgButtons::Ok);
    return false;
}

} // namespace quorvel
