/*
 * Returns refusal texts chosen by a switch on the language, with French as the default for any
 * value other than English or Spanish. Accented letters are written as single-byte hex escapes, so
 * the strings are not UTF-8. The limits they quote are plain text and do not follow the constants
 * used by the checks.
 */
#include "editor/element_messages.h"

namespace quorvel {

std::string ConditionTooLongText(Language language) {
    // The 60 repeats kConditionColumnWidth, which FitsColumns applies to both forms; a new width
    // has to be written into all three texts.
    switch (language) {
    case Language::English:
        return "Error: the condition would exceed 60 characters; this term is not added";
    case Language::Spanish:
        // A hex escape takes in every hex digit that follows it, so the literal is split before an
        // "a": joined, \xed and the a would be read as one escape.
        return "Error: la condici\xf3n superar\xed"
               "a 60 caracteres; este t\xe9rmino no se a\xf1"
               "ade";
    default:
        return "Erreur: la condition d\xe9passerait 60 caract\xe8res; ce terme n'est pas ajout\xe9";
    }
}

std::string StepAboveLimitText(Language language) {
    switch (language) {
    case Language::English:
        return "Error: step numbers go from 1 to 96";
    case Language::Spanish:
        return "Error: los n\xfa"
               "meros de etapa van de 1 a 96";
    default:
        return "Erreur: les num\xe9ros d'\xe9tape vont de 1 \xe0 96";
    }
}

std::string BlockPastPageEdgeText(Language language) {
    switch (language) {
    case Language::English:
        return "The block cannot be placed here: part of it would fall off the page";
    case Language::Spanish:
        // Split for the same reason: the a after \xed is a hex digit.
        return "No se puede colocar el bloque aqu\xed: una parte saldr\xed"
               "a de la p\xe1gina";
    default:
        return "Impossible de placer le bloc ici : une partie sortirait de la page";
    }
}

std::string ForValueTooLongText(Language language) {
    switch (language) {
    case Language::English:
        return "Value error: the values and the variable have at most 9 characters";
    case Language::Spanish:
        return "Error valor: los valores y la variable tienen 9 caracteres como m\xe1ximo";
    default:
        return "Erreur valeur: les valeurs et la variable ont 9 caract\xe8res au plus";
    }
}

std::string StepNumberUnreadableText(Language language, const std::string& field) {
    switch (language) {
    case Language::English:
        // The field is quoted exactly as passed, so an empty one shows as two quotes side by side.
        return "Error: the step number of this cell is not a number: \"" + field + "\"";
    case Language::Spanish:
        return "Error: el n\xfa"
               "mero de etapa de esta casilla no es un n\xfa"
               "mero: \"" +
               field + "\"";
    default:
        return "Erreur: le num\xe9ro d'\xe9tape de cette case n'est pas un nombre : \"" + field +
               "\"";
    }
}

} // namespace quorvel

namespace quorvel {

std::string NotANumberText(Language language, const std::string& text) {
    switch (language) {
    case Language::English:
        return "'" + text + "' is not a valid integer value";
    case Language::Spanish:
        return "'" + text + "' no es un valor entero v\xe1lido";
    default:
        return "'" + text + "' n'est pas une valeur enti\xe8re valide";
    }
}

} // namespace quorvel
