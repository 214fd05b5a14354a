#pragma once
// Building an adapted PIC program as a shared object and running it on the
// host, one pass of the main loop at a time:
//
//   PicBuildResult build = BuildCc5xProgram(generatedText, "PIC16F877");
//   PicHostRun run(build);
//   run.SetInput('B', 0, true);   // RB0 = 1
//   run.RunPasses(3);
//   EXPECT_TRUE(run.Pin('C', 2)); // RC2 == 1
//
// Inputs: the levels set by the test are written into the input pins
// (TRIS bit 1) of the port registers at every hook of the program (each
// pass of the main loop and each turn of a wait loop), so writing a port
// does not lose them; output pins keep what the program wrote.
// Interrupts: TimerTick() and its siblings set the flag and run the
// interrupt routine when the program enabled that source (GIE, PEIE where
// the chip has it, the source's own enable bit), as the chip would.
// Waits: each turn of a wait loop calls OnWait's callback, and completes an
// analogue conversion the program started (GO set) with SetAnalogue's
// value. A wait that turns WaitLimit times without a pass of the main loop
// stops the run: the program is stuck.
// The program runs on its own stack in this thread; callbacks run on it
// too and must not throw.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <ucontext.h>
#include <vector>

#include "tests/support/tool_run.h"

namespace quorvel::testtools {

struct PicBuildResult {
    bool Ok = false;
    std::string Diagnostics; // everything gcc printed
    std::string LibraryPath; // the shared object when Ok
    std::shared_ptr<TempFolder> Folder;
};

// Compiles `hostSource` (the adapter's output) into a shared object. Calls
// without a prototype, implicit int, and pointer and integer mix-ups are
// errors, as undeclared names are anyway. `includeFolders` serve a
// project's own library include.
PicBuildResult CompileForHost(const std::string& hostSource,
                              const std::vector<std::string>& includeFolders = {});

// Adapts a generated CC5X file for `chip` and builds it.
PicBuildResult BuildCc5xProgram(const std::string& generatedSource, const std::string& chip);

class PicHostRun {
  public:
    enum class State { NotStarted, Running, Finished, Stuck, Failed };

    explicit PicHostRun(const PicBuildResult& build);
    ~PicHostRun();
    PicHostRun(const PicHostRun&) = delete;
    PicHostRun& operator=(const PicHostRun&) = delete;

    State GetState() const { return state_; }
    bool Ok() const { return state_ == State::NotStarted || state_ == State::Running; }
    const std::string& Error() const { return error_; }

    void SetInput(char port, int bit, bool level);
    void SetAnalogue(int channel, int value); // 0 to 1023
    void OnWait(std::function<void(int line)> callback) { onWait_ = std::move(callback); }
    int WaitLimit = 100000;
    // When set, the program hands control back at every hook (each pass of
    // the main loop and each turn of a wait loop, also inside the interrupt
    // routine): RunPasses(0), Interrupt() and the sources return there, so
    // a test can play another party between two turns of the program.
    bool StopAtEveryHook = false;

    // Runs the set-up up to the main loop, then `passes` passes of it; false
    // when the program finished, got stuck or could not run before that.
    bool RunPasses(int passes);
    // Runs until main() returns (at most `maxPasses` passes of its loops).
    bool RunToEnd(int maxPasses = 100000);
    int PassCount() const { return passes_; }

    // Runs the interrupt routine now, whatever the flags say; false when the
    // program has none or got stuck in it. Allowed from an OnWait callback;
    // refused while the routine itself is running (it does not nest).
    bool Interrupt();
    // Set the source's flag and run the routine when the source is enabled;
    // true when the routine ran.
    bool TimerTick();                      // T0IF, enabled by GIE and T0IE
    bool ExternalInterrupt();              // INTF, by GIE and INTE
    bool Timer1Overflow();                 // TMR1IF, by GIE, PEIE and TMR1IE
    bool SerialReceive(std::uint8_t byte); // RCREG and RCIF, by GIE, PEIE and RCIE

    bool HasRegister(const std::string& name) const { return RegisterAddress(name) != nullptr; }
    std::uint8_t Register(const std::string& name) const;
    void SetRegister(const std::string& name, std::uint8_t value);
    bool Pin(char port, int bit) const; // bit `bit` of PORTx
    // A global variable of the program (1, 2 or 4 bytes); nullopt when the
    // program has none of that name.
    std::optional<std::uint32_t> Variable(const std::string& name, int bytes = 1) const;

  private:
    struct Source {
        const char* Flag;
        int FlagBit;
        const char* Enable;
        int EnableBit;
        bool Peripheral;
    };
    std::uint8_t* RegisterAddress(const std::string& name) const;
    bool FlagSet(const char* reg, int bit) const;
    bool RaiseSource(const Source& source);
    void ApplyInputs();
    void CompleteConversion();
    bool Resume();
    void Suspend();
    void RunInterruptHere();
    void Abandon(const std::string& why);
    static void ProgramEntry();
    static void PassHook(int line);
    static void WaitHook(int line);

    std::shared_ptr<TempFolder> folder_;
    void* library_ = nullptr;
    void (*main_)(void) = nullptr;
    void (*interrupt_)(void) = nullptr;
    State state_ = State::Failed;
    std::string error_;
    std::uint8_t inputs_[5] = {};
    int analogue_[8] = {};
    std::function<void(int)> onWait_;
    int passes_ = -1; // the first hook is the loop's head, not the end of a pass
    int targetPasses_ = 0;
    int waitTurns_ = 0;
    bool interruptRequested_ = false;
    bool inProgram_ = false;
    bool inInterrupt_ = false;
    ucontext_t runnerContext_{};
    ucontext_t programContext_{};
    std::vector<char> stack_;
};

} // namespace quorvel::testtools
