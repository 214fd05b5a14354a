#pragma once
// The three texts a PIC generation fills, in program order. In a flowchart
// build each C line goes to the shown copy and then to the saved file; in a
// Grafcet build the shown copy is the saved file and the trace text keeps
// only its header.
#include <string>
#include <vector>

namespace quorvel {

struct PicTexts {
    std::vector<std::string> Code;
    std::vector<std::string> Trace;
    std::vector<std::string> Algorithm;
    bool CodeAlsoToTrace = false;

    void C(const std::string& line) {
        Code.push_back(line);
        if (CodeAlsoToTrace) Trace.push_back(line);
    }
    void C(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            C(std::string(line));
    }
    void C(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            C(line);
    }
    void TraceOnly(const std::string& line) { Trace.push_back(line); }
    void TraceOnly(const std::vector<std::string>& lines) {
        Trace.insert(Trace.end(), lines.begin(), lines.end());
    }
    void Algo(const std::string& line) { Algorithm.push_back(line); }
};

} // namespace quorvel
