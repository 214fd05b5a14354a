/*
 * Translates one flowchart page by walking its cells from the begin symbol to the end symbol,
 * appending C, traced C and pseudo-code as it goes. PageWalker keeps the current cell, the travel
 * direction and the two indents; on each pass its steps are tried in a fixed order, and a step
 * that recognises its symbol writes lines or moves the cell for the steps after it. Bounded stacks
 * remember the conditionals and loops still open, so the walk can return to a branch or go on
 * below a loop. A failed walk takes back the lines it added.
 */
#include "codegen/flowchart_translator.h"

#include <array>
#include <charconv>
#include <string_view>

#include "document/columns.h"
#include "editor/cell_texts.h"
#include "editor/flowchart_cells.h"

namespace quorvel {
namespace {

// The translator compares markers exactly, letter case included. Most cells
// differ from a marker in their first character: no call to compare them.
bool Begins(std::string_view cell, std::string_view marker) {
    if (cell.size() < marker.size()) return false;
    for (std::size_t k = 0; k < marker.size(); ++k)
        if (cell[k] != marker[k]) return false;
    return true;
}

// Blanks are only dropped from the first 60 characters of a built head.
std::string BlanksOutOfHead(const std::string& head) {
    return WithoutBlanks(std::string_view(head).substr(0, 60)) +
           (head.size() > 60 ? head.substr(60) : std::string());
}

std::string_view TrailingCut(std::string_view field) {
    std::size_t last = field.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : field.substr(0, last + 1);
}

// A procedure offered by its bare name ("CLIGNE") is called with an empty
// argument list: the name alone would be a statement that calls nothing.
bool IsBareName(std::string_view call) {
    auto nameChar = [](char ch) {
        return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
               ch == '_';
    };
    // CLIGNE passes, while delay_ms(5) fails on its bracket; an empty text or one that starts with
    // a digit fails too.
    bool bare = !call.empty() && !(call[0] >= '0' && call[0] <= '9');
    for (char ch : call)
        bare = bare && nameChar(ch);
    return bare;
}

// A piece of a line that goes into it without its blanks.
struct NoBlanks {
    std::string_view Text;
};

void Put(TextLines& text, std::string_view piece) {
    text << piece;
}
void Put(TextLines& text, NoBlanks piece) {
    text.AddWithout(' ', piece.Text);
}

// A bounded stack: pushing onto a full one or popping an empty one is a
// fault of the diagram, reported by the walker.
template <typename T> class WalkStack {
  public:
    bool Push(T value) {
        if (size_ == items_.size()) return false;
        items_[size_++] = value;
        return true;
    }
    bool Pop(T& value) {
        if (size_ == 0) return false;
        value = items_[--size_];
        return true;
    }
    bool Top(T& value) const {
        if (size_ == 0) return false;
        value = items_[size_ - 1];
        return true;
    }

  private:
    // The 20 places limit how many structures one stack can hold open at once; a 21st push is
    // refused.
    std::array<T, 20> items_{};
    std::size_t size_ = 0;
};

// Both loops end on the same symbol, so the kind pushed at the head tells EndOfLoopBody which
// indents and end word to use.
enum class LoopKind { While = 1, For = 2 };

class PageWalker {
  public:
    PageWalker(const FlowchartPageRequest& request, const FlowchartTexts& texts)
        : request_(request), texts_(texts) {}

    FlowWalkOutcome Run() {
        // The texts may already hold lines from before this page, so a failure cuts back to these
        // counts rather than clearing.
        const std::size_t code = texts_.Code.Count(), trace = texts_.Trace.Count(),
                          algorithm = texts_.Algorithm.Count();
        if (FindStart()) {
            // Running off the page ends the loop without an error; only the end symbol sets
            // ReachedEnd.
            while (x_ < Columns() && y_ < Rows() && !stopped_)
                Iterate();
        } else {
            Fail(FlowWalkError::MissingBegin, false);
        }
        if (out_.Error != FlowWalkError::None) {
            // The window empties the whole texts; the page has no lines of its own.
            texts_.Code.Truncate(code);
            texts_.Trace.Truncate(trace);
            texts_.Algorithm.Truncate(algorithm);
            return out_;
        }
        // Closes the function whose opening brace the caller has to supply, as the walk writes
        // none for it.
        texts_.Code.Append("}");
        texts_.Trace.Append("}");
        return out_;
    }

  private:
    int Columns() const { return FlowPageColumns(request_.Factor); }
    int Rows() const { return FlowPageRows(request_.Factor); }
    // Outside the page reads as an empty cell.
    const std::string& At(int c, int r) const {
        static const std::string empty;
        if (c < 0 || r < 0 || c >= Columns() || r >= Rows()) return empty;
        return request_.Document.Get(CellLineIndex(request_.Page, request_.Factor, c, r));
    }
    const std::string& Here() const { return At(x_, y_); }
    const std::string& Left() const { return At(x_ - 1, y_); }

    bool FindStart() {
        for (int c = 0; c < Columns(); ++c)
            for (int r = 0; r < Rows(); ++r)
                if (Begins(At(c, r), kBeginMarker)) {
                    x_ = c;
                    y_ = r + 1;
                    return true;
                }
        return false;
    }

    void Fail(FlowWalkError error, bool marked) {
        if (stopped_) return;
        stopped_ = true;
        out_.Error = error;
        out_.Marked = marked && x_ >= 0 && y_ >= 0 && x_ < Columns() && y_ < Rows();
        out_.Cell = {x_, y_};
    }
    void FailHere() { Fail(FlowWalkError::Walk, true); }

    // ---- the three texts (nothing more is written once the walk failed) ----
    // Each line is built in place from its pieces.
    template <typename... Pieces> void EmitC(const Pieces&... pieces) {
        if (stopped_) return;
        TextLines& code = texts_.Code;
        code.Line(static_cast<std::size_t>(i_));
        (Put(code, pieces), ...);
        texts_.Trace.Append(code.Get(code.Count() - 1));
    }
    template <typename... Pieces> void EmitP(const Pieces&... pieces) {
        if (stopped_) return;
        texts_.Algorithm.Line(static_cast<std::size_t>(p_));
        (Put(texts_.Algorithm, pieces), ...);
    }
    void TraceHere() {
        if (!request_.Traces || stopped_) return;
        // Row and column share one number, row * 256 + column, as in the block word of the debug
        // frame: column 2 of row 3 gives 770.
        char number[16];
        const char* end = std::to_chars(number, number + sizeof number, 256 * y_ + x_).ptr;
        texts_.Trace.Line(static_cast<std::size_t>(i_))
            << "step(" << std::string_view(number, static_cast<std::size_t>(end - number)) << ");";
    }
    // Indents only shrink here: below zero the structures do not match.
    void Outdent(int& indent, int by) {
        indent -= by;
        // The failure also blocks the emitters, so a negative indent is never cast to an unsigned
        // width.
        if (indent < 0) FailHere();
    }
    const std::string& Word(LanguageEntry entry) const { return request_.Words[entry]; }

    void PushCell(WalkStack<FlowCell>& stack) {
        if (!stack.Push({x_, y_})) FailHere();
    }
    void PushLoop(LoopKind kind) {
        if (!loops_.Push(kind)) FailHere();
    }
    // Moves to the cell taken from the stack, shifted by (dc, dr).
    bool PopCell(WalkStack<FlowCell>& stack, int dc, int dr) {
        FlowCell cell;
        if (!stack.Pop(cell)) {
            FailHere();
            return false;
        }
        x_ = cell.Col + dc;
        y_ = cell.Row + dr;
        return true;
    }

    // ---- one step of the walk ----
    void Iterate() {
        ++iterations_;
        using Step = void (PageWalker::*)();
        // Order matters, because a step that moves lets later ones act on the new cell in the same
        // pass. ConditionalCheck must precede Conditional, so that a missing right branch is found
        // before lines are written; EmptyLoop must precede CornerLeftBottom, which would take the
        // same corner as a plain turn; Check comes last and judges where the pass ended.
        static constexpr std::array<Step, 20> steps = {
            &PageWalker::ConditionalCheck, &PageWalker::Conditional, &PageWalker::JoinFromRight,
            &PageWalker::LoopTest,         &PageWalker::Actions,     &PageWalker::Procedure,
            &PageWalker::Calculation,      &PageWalker::EndOfThen,   &PageWalker::EndOfLoopBody,
            &PageWalker::JunctionAbove,    &PageWalker::LoopReturn,  &PageWalker::ForHead,
            &PageWalker::ForRecord,        &PageWalker::ForReturn,   &PageWalker::Horizontal,
            &PageWalker::CornerTopLeft,    &PageWalker::EmptyLoop,   &PageWalker::Vertical,
            &PageWalker::CornerLeftBottom, &PageWalker::Check,
        };
        for (Step step : steps) {
            (this->*step)();
            if (stopped_) return;
        }
        // The end symbol stops the walk with no error set, which is what makes Run keep the lines.
        if (Here() != kEndMarker || FailOnOpenStructure()) return;
        out_.ReachedEnd = true;
        stopped_ = true;
    }

    // A structure still open at the end symbol would leave its braces
    // unclosed: the walk fails on the symbol that opened it (a for loop on
    // its head, two rows above its record).
    bool FailOnOpenStructure() {
        FlowCell open;
        bool any = conditionals_.Top(open) || elses_.Top(open) || whiles_.Top(open);
        if (!any && fors_.Top(open)) {
            open.Row -= 2;
            any = true;
        }
        if (!any) return false;
        x_ = open.Col;
        y_ = open.Row;
        FailHere();
        return true;
    }

    void ConditionalCheck() {
        if (!Begins(Here(), kIfMarker)) return;
        const std::string& right = At(x_ + 1, y_);
        if (right == kHorizontalMarker || right == kBasMarker) return;
        ++x_; // the marker goes on the cell where the right branch should start
        Fail(FlowWalkError::Conditional, true);
    }

    void Conditional() {
        const std::string& cell = Here();
        if (!Begins(cell, kIfMarker)) return;
        TraceHere();
        std::string_view condition = FieldView(cell, 100, 60);
        EmitC("if ", condition);
        EmitP(Word(PseudoIf), condition);
        // C moves in by 3 and the pseudo-code by 6, half for the if and half for the then;
        // JoinFromRight takes back the same amounts.
        p_ += 3;
        i_ += 3;
        EmitC("{");
        EmitP(Word(PseudoThen));
        p_ += 3;
        // The branch below is walked first; the stacked cell later brings the walk back for the
        // right one.
        PushCell(conditionals_);
        h_ = 1;
        ++y_;
    }

    void JoinFromRight() {
        // The right branch has arrived beside the join. The brace written here closes the else
        // block or, if none was written, the then block.
        if (!Begins(Left(), kJoinIfMarker) || v_ != 1) return;
        FlowCell conditional;
        elses_.Pop(conditional); // a join without its conditional shows in the indent
        EmitC("};");
        Outdent(i_, 3);
        Outdent(p_, 6);
        EmitP(Word(PseudoEndIf));
        --x_;
        ++y_;
    }

    void LoopTest() {
        const std::string& cell = Here();
        if (!Begins(cell, kLoopTestPrefix)) return;
        std::string_view condition = FieldView(cell, 100, 60);
        EmitC("while ", condition);
        EmitP(Word(PseudoWhile), condition);
        p_ += 3;
        PushLoop(LoopKind::While);
        EmitP(Word(PseudoDo));
        p_ += 3;
        i_ += 3;
        EmitC("{");
        // The cell of the test is kept so that LoopReturn or EmptyLoop can go on in the row below
        // it.
        PushCell(whiles_);
        TraceHere();
        ++x_;
    }

    void Actions() {
        const std::string& cell = Here();
        if (!Begins(cell, kFlowActionMarker) || v_ != 1) return;
        for (std::size_t column : {30, 40, 50, 60}) {
            std::string_view slot = FieldView(cell, column, 10);
            if (IsBlankAction(slot)) continue;
            EmitC(NoBlanks{slot}, ";");
            EmitP(slot);
        }
        TraceHere();
        ++y_;
    }

    void Procedure() {
        const std::string& cell = Here();
        if (!Begins(cell, kProcedureMarker) || v_ != 1) return;
        std::string_view call = FieldView(cell, 20, 40);
        bool delay = FieldView(cell, 20, 5) == "delay";
        // A delay is traced before the call, so the trace shows it while it is waiting; other
        // calls are traced once done.
        if (delay) TraceHere();
        std::string_view cut = TrailingCut(call);
        EmitC(cut, IsBareName(cut) ? "();" : ";");
        EmitP(Word(PseudoProcedureCall), call);
        if (!delay) TraceHere();
        ++y_;
    }

    void Calculation() {
        const std::string& cell = Here();
        if (!Begins(cell, "Calcul") || v_ != 1) return;
        for (std::size_t column : {30, 60, 90, 120}) {
            // A slot counts as unused when its first character is blank or lies beyond the end of
            // the cell.
            if (ColumnChar(cell, column).value_or(' ') == ' ') continue;
            NoBlanks statement{FieldView(cell, column, 30)};
            EmitC(statement, ";");
            EmitP(statement);
        }
        TraceHere();
        ++y_;
    }

    void EndOfThen() {
        if (!Begins(Here(), kJoinIfMarker)) return;
        h_ = 1;
        v_ = 1;
        // Goes back to the right of the conditional: one at column 4, row 6 puts the walk on
        // column 5, row 6, and elses_ then gets column 4, row 6.
        if (!PopCell(conditionals_, 1, 0)) return;
        // The conditional stays open until its right branch is back at the join.
        if (!elses_.Push({x_ - 1, y_})) FailHere();
    }

    void EndOfLoopBody() {
        if (!Begins(Here(), kFinWhileMarker)) return;
        EmitC("}");
        Outdent(i_, 3);
        LoopKind kind;
        if (!loops_.Pop(kind)) return FailHere();
        // A while head moved the pseudo-code in by 6, for its while and do lines, and a for head
        // by 3.
        if (kind == LoopKind::While) {
            Outdent(p_, 6);
            EmitP(Word(PseudoEndWhile));
        } else {
            Outdent(p_, 3);
            EmitP(Word(PseudoEndFor));
        }
        v_ = -1;
        h_ = 1;
        ++x_;
    }

    void JunctionAbove() {
        if (Begins(Here(), kJunctionMarker)) ++y_;
    }

    void LoopReturn() {
        // A horizontal line right of the junction is the return line back at the top of the loop,
        // so the walk resumes below the test.
        if (!Begins(Left(), kJunctionMarker) || Here() != kHorizontalMarker) return;
        if (!PopCell(whiles_, 0, 1)) return;
        v_ = 1;
        h_ = 1;
    }

    void ForHead() {
        if (Here() == "For1") y_ += 2;
    }

    void ForRecord() {
        const std::string& cell = Here();
        if (!Begins(cell, "For3")) return;
        ForFields f = ReadForRecord(cell);
        const std::string& v = f.Variable;
        if (f.Sign != '+' && f.Sign != '-') return FailHere();
        bool up = f.Sign == '+';
        EmitC(BlanksOutOfHead("for(" + v + "=" + f.Start + ";" + v + (up ? "<=" : ">=") + f.End +
                              ";" + v + (up ? "++)" : "--)")));
        i_ += 3;
        EmitC("{");
        TraceHere();
        // Underscores hold the word gaps while blanks are dropped, then become spaces:
        // DEPUIS_I=0_A_I=9 is shown as DEPUIS I=0 A I=9.
        std::string from = "DEPUIS_" + v + "=" + f.Start + "_A_" + v + "=" + f.End;
        std::string shown = WithoutBlanks(std::string_view(from).substr(0, 60));
        for (char& ch : shown)
            if (ch == '_') ch = ' ';
        EmitP(shown + (from.size() > 60 ? from.substr(60) : std::string()));
        p_ += 3;
        EmitP(BlanksOutOfHead(v + "=" + v + (up ? "+1" : "-1")));
        PushLoop(LoopKind::For);
        PushCell(fors_);
        ++x_;
        y_ += 2;
    }

    void ForReturn() {
        if (!Begins(Left(), "For2")) return;
        if (!PopCell(fors_, 0, 1)) return;
        v_ = 1;
        h_ = 1;
    }

    void Horizontal() {
        if (Begins(Here(), kHorizontalMarker)) x_ += h_;
    }

    void CornerTopLeft() {
        if (Here() != kFinIf2Marker) return;
        // This corner directly beside the test means a loop without a body: the walk turns up
        // towards EmptyLoop.
        if (Begins(Left(), kLoopTestPrefix)) {
            --y_;
            h_ = -1;
            v_ = -1;
            return;
        }
        h_ = -1;
        if (v_ == 1) {
            // Moves left onto a line, or onto an empty cell, where Check then fails the walk.
            // Beside a join it stays, and JoinFromRight takes the cell on the next pass.
            const std::string& left = Left();
            if (left == kHorizontalMarker || left.empty()) --x_;
        } else {
            --y_;
        }
    }

    void EmptyLoop() {
        if (!Begins(Left(), kJunctionMarker) || Here() != kBasMarker) return;
        // No end-of-body symbol was passed, so the brace, the end words and the loop kind are all
        // settled here.
        EmitC("}");
        Outdent(i_, 3);
        EmitP(Word(PseudoNothing));
        Outdent(p_, 6);
        EmitP(Word(PseudoEndWhile));
        LoopKind kind;
        if (!loops_.Pop(kind)) return FailHere();
        if (!PopCell(whiles_, 0, 1)) return;
        v_ = 1;
        h_ = 1;
    }

    void Vertical() {
        if (Begins(Here(), kVerticalMarker)) y_ += v_;
    }

    void CornerLeftBottom() {
        if (!Begins(Here(), kBasMarker)) return;
        // Going up, the corner leads left to the top of the loop; going down, it opens what lies
        // below.
        if (v_ != 1) {
            --x_;
            h_ = -1;
            return;
        }
        if (StartsRightBranchWithStatements()) {
            EmitC("}");
            EmitC("else");
            EmitC("{");
            // C keeps its depth from one block to the next, and the pseudo-code goes out 3 and in
            // 3, so the join needs the same outdent with or without an else.
            Outdent(p_, 3);
            EmitP(Word(PseudoElse));
            p_ += 3;
        }
        ++y_;
    }

    // This corner opens the right branch of a conditional on its left, and
    // the branch holds more than a line down to its corner.
    bool StartsRightBranchWithStatements() const {
        int c = x_ - 1;
        while (At(c, y_) == kHorizontalMarker)
            --c;
        if (!Begins(At(c, y_), kIfMarker)) return false;
        int r = y_ + 1;
        while (At(x_, r) == kVerticalMarker)
            ++r;
        // A line that runs straight down to the corner means an empty branch, and no else is
        // written.
        return At(x_, r) != kFinIf2Marker;
    }

    void Check() {
        const std::string& cell = Here();
        bool badArrival = Left() == kJunctionMarker && cell != kHorizontalMarker;
        bool upOntoStatement = v_ == -1 && (Begins(cell, "Calcul") || Begins(cell, "Sous_p") ||
                                            Begins(cell, "Action"));
        // An empty cell is a broken line; right of a junction only the return line may stand; and
        // statements are written on the way down, so one met going up would hold the walk in
        // place.
        if (cell.empty() || badArrival || upOntoStatement) return FailHere();
        // Ends a walk that circles or stands still; no single cell is to blame, so none is marked.
        if (iterations_ > kFlowWalkLimit) Fail(FlowWalkError::IterationLimit, false);
    }

    const FlowchartPageRequest& request_;
    const FlowchartTexts& texts_;
    FlowWalkOutcome out_;
    bool stopped_ = false;
    int x_ = 0, y_ = 0;
    // h_ is 1 to the right and -1 to the left, v_ is 1 down and -1 up; the statement steps act
    // just when v_ is 1.
    int h_ = 1, v_ = 1;
    int i_ = 4, p_ = 6;
    int iterations_ = 0;
    WalkStack<FlowCell> conditionals_, whiles_, fors_;
    // Conditionals whose then-branch is done and whose right branch is not
    // yet back at the join.
    WalkStack<FlowCell> elses_;
    WalkStack<LoopKind> loops_;
};

} // namespace

FlowWalkOutcome AppendFlowchartPage(const FlowchartPageRequest& request,
                                    const FlowchartTexts& texts) {
    return PageWalker(request, texts).Run();
}

FlowchartPageText TranslateFlowchartPage(const FlowchartPageRequest& request) {
    TextLines code, trace, algorithm;
    FlowchartPageText text;
    // Assigning through the base fills only the outcome part; the three texts follow. After a
    // failed walk they are empty, since the counts to cut back to were zero.
    static_cast<FlowWalkOutcome&>(text) = AppendFlowchartPage(request, {code, trace, algorithm});
    text.Code = code.Lines();
    text.Trace = trace.Lines();
    text.Algorithm = algorithm.Lines();
    return text;
}

} // namespace quorvel
