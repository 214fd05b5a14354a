/*
 * Words the messages about tools that did not start, failed, left no files or ran too long, in
 * English, Spanish or French. The texts are single-byte strings with accented letters as hex
 * escapes. A message is put together from clauses: the start failure takes its reason from one
 * helper, while the two messages about an ended tool share the helpers for its exit and its last
 * line. Where French follows the switch, it also serves a language value that matches no case.
 */
#include "toolchain/transfer_messages.h"

#include "document/system_reason.h"
#include "toolchain/pic_tool_chain.h"

namespace quorvel {
namespace {

// Why a program did not start, without the program's name.
std::string StartFailureReason(Language language, const StartFailure& failure) {
    const std::string folder = "\"" + failure.Folder + "\"";
    switch (failure.Why) {
    case StartFailure::Cause::System:
        // The one cause worded from the error number; the others have fixed sentences, one of them
        // with the folder's name.
        return SystemReasonText(language, failure.ErrorNumber);
    case StartFailure::Cause::NoProgramNamed:
        switch (language) {
        case Language::English:
            return "no program is named";
        case Language::Spanish:
            return "no se indica ning\xfa"
                   "n programa";
        case Language::French:
            return "aucun programme n'est nomm\xe9";
        }
        break;
    case StartFailure::Cause::NoWorkingFolder:
        switch (language) {
        case Language::English:
            return "the working folder " + folder + " does not exist";
        case Language::Spanish:
            return "la carpeta de trabajo " + folder + " no existe";
        case Language::French:
            return "le dossier de travail " + folder + " n'existe pas";
        }
        break;
    case StartFailure::Cause::NoWine:
        switch (language) {
        case Language::English:
            return "it is a Windows program, and wine is not installed";
        case Language::Spanish:
            return "es un programa de Windows y wine no est\xe1 instalado";
        case Language::French:
            return "c'est un programme Windows et wine n'est pas install\xe9";
        }
        break;
    }
    // Reached when the cause or the language matches no case; the reason is then empty.
    return {};
}

} // namespace

// The reason is a clause without capital or full stop, because the sentence around it adds them.
// With NoWine in English: The program "CC5X.EXE" could not be started: it is a Windows program,
// and wine is not installed.
std::string ProgramNotStartedText(Language language, const StartFailure& failure) {
    const std::string program = "\"" + failure.Program + "\"";
    const std::string reason = StartFailureReason(language, failure);
    switch (language) {
    case Language::English:
        return "The program " + program + " could not be started: " + reason + ".";
    case Language::Spanish:
        return "No se pudo iniciar el programa " + program + ": " + reason + ".";
    case Language::French:
        break;
    }
    return "Le programme " + program +
           " n'a pas pu \xea"
           "tre d\xe9marr\xe9 : " +
           reason + ".";
}

namespace {

std::string ExitText(Language language, const ProcessExit& exit) {
    // A signal takes precedence over the exit code: signal 9 gives "ended by signal 9" whatever
    // Code holds, and signal 0 with code 2 gives "exit status 2".
    const bool signal = exit.Signal != 0;
    const std::string number = std::to_string(signal ? exit.Signal : exit.Code);
    switch (language) {
    case Language::English:
        return (signal ? "ended by signal " : "exit status ") + number;
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: unsplit, the "a" of "al" would become part of \xf1, and the "d" of "digo" part of
    // \xf3.
    case Language::Spanish:
        return (signal ? "terminado por la se\xf1"
                         "al "
                       : "c\xf3"
                         "digo de salida ") +
               number;
    case Language::French:
        break;
    }
    return (signal ? "arr\xeat\xe9 par le signal " : "code de sortie ") + number;
}

// What the tool wrote last on its error output, and where the rest is.
std::string LastLineText(Language language, const ToolFailure& failure) {
    const std::string line = "\"" + failure.LastLine + "\"";
    const std::string log = "\"" + failure.Log + "\"";
    // The log is named only when there is a last line to quote. Each variant starts with a blank,
    // since it is appended to a finished sentence.
    const bool wrote = !failure.LastLine.empty();
    switch (language) {
    case Language::English:
        return wrote ? " The last line it wrote: " + line + ". All it wrote is in " + log + "."
                     : " It wrote nothing on its error output.";
    case Language::Spanish:
        return wrote ? " \xda"
                       "ltima l\xednea escrita: " +
                           line + ". Todo lo que escribi\xf3 est\xe1 en " + log + "."
                     : " No escribi\xf3 nada en su salida de errores.";
    case Language::French:
        break;
    }
    // Two literals cannot be added, so one operand is made a std::string; the split itself keeps
    // the "c" of "crite" out of the escape \xe9.
    return wrote ? " Derni\xe8re ligne \xe9" + std::string("crite : ") + line +
                       ". Tout ce qu'il a \xe9" + "crit est dans " + log + "."
                 : " Il n'a rien \xe9" + std::string("crit sur sa sortie d'erreur.");
}

} // namespace

std::string ToolFailedText(Language language, const ToolFailure& failure) {
    const std::string program = "\"" + failure.Program + "\"";
    // Holds the full stop that ends the first sentence, so the cases below add none.
    const std::string exit = " (" + ExitText(language, failure.Exit) + ").";
    std::string text;
    switch (language) {
    case Language::English:
        text = "The program " + program + " failed" + exit;
        break;
    case Language::Spanish:
        text = "El programa " + program + " fall\xf3" + exit;
        break;
    case Language::French:
        // Joined with + to keep the "c" of "chec" out of the escape.
        text = "Le programme " + program + " s'est arr\xeat\xe9 en \xe9" + "chec" + exit;
        break;
    }
    // The cases break instead of returning so that the last line is added in one place for all
    // three languages.
    return text + LastLineText(language, failure);
}

std::string CompilerLeftNothingText(Language language, const ToolFailure& failure) {
    const std::string program = "\"" + failure.Program + "\"";
    // Unlike in ToolFailedText, the sentence goes on after the bracket, so this ends with a blank
    // and no full stop. Exit status 1 in English gives: The compiler "CC5X.EXE" ended (exit status
    // 1) leaving neither pic.hex nor pic.occ.
    const std::string exit = " (" + ExitText(language, failure.Exit) + ") ";
    std::string text;
    switch (language) {
    case Language::English:
        text = "The compiler " + program + " ended" + exit + "leaving neither ";
        // The file names are plain character pointers; the first is made a std::string so that +
        // joins text.
        text += std::string(kHexFile) + " nor " + kListingFile + ".";
        break;
    case Language::Spanish:
        text = "El compilador " + program + " termin\xf3" + exit + "sin dejar ni ";
        text += std::string(kHexFile) + " ni " + kListingFile + ".";
        break;
    case Language::French:
        text = "Le compilateur " + program + " s'est termin\xe9" + exit + "sans laisser ni ";
        text += std::string(kHexFile) + " ni " + kListingFile + ".";
        break;
    }
    return text + LastLineText(language, failure);
}

std::string CompileUnfinishedText(Language language, int waitLimitSeconds) {
    // Carries its own leading blank: 120 becomes " 120 s" and the message reads "within 120 s". A
    // limit of zero or less leaves it empty, and the tests below then drop the preposition along
    // with the time.
    const std::string within =
        waitLimitSeconds > 0 ? " " + std::to_string(waitLimitSeconds) + " s" : std::string();
    switch (language) {
    case Language::English:
        return "CC5X did not finish compiling" + (within.empty() ? "" : " within" + within) +
               ": the program is not transferred.";
    case Language::Spanish:
        return "CC5X no termin\xf3 la compilaci\xf3n" + (within.empty() ? "" : " en" + within) +
               ": el programa no se transfiere.";
    case Language::French:
        break;
    }
    return "CC5X n'a pas termin\xe9 la compilation" + (within.empty() ? "" : " en" + within) +
           " : le programme n'est pas transf\xe9r\xe9.";
}

// The path comes last, without quotes or a full stop, so nothing after it can be taken for part of
// the name.
std::string OutputNotDeletedText(Language language, const std::string& path) {
    switch (language) {
    case Language::English:
        return "The file of an earlier compile could not be deleted: " + path;
    case Language::Spanish:
        return "No se pudo borrar el archivo de una compilaci\xf3n anterior: " + path;
    case Language::French:
        break;
    }
    return "Le fichier d'une compilation pr\xe9"
           "c\xe9"
           "dente n'a pas pu \xea"
           "tre supprim\xe9 : " +
           path;
}

} // namespace quorvel
