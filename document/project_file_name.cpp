/*
 * Gives a chosen file name the project ending, comparing a lower-cased copy of its last four
 * characters so that the rest keeps its case.
 */
#include "document/project_file_name.h"

namespace quorvel {

std::string WithProjectExtension(const std::string& chosenName) {
    std::string name = chosenName;
    if (name.size() >= 4) {
        std::string tail = name.substr(name.size() - 4);
        for (char& c : tail)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // One ending goes at most: "a.gro.gro" comes out unchanged.
        if (tail == ".gra" || tail == ".gro") name.resize(name.size() - 4);
    }
    return name + ".gro";
}

} // namespace quorvel
