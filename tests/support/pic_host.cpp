/*
 * Compiles an adapted program with gcc, loads the shared object and runs it as a coroutine on a
 * stack of its own. Resume switches into the program; the hooks called from its loops refresh the
 * input registers and, when enough passes are done, Suspend switches back to the test. Registers
 * and variables are reached by symbol name in the loaded object, so both sides work on the same
 * memory. The hooks are static and find their run through gCurrent, which Resume sets before each
 * switch.
 */
#include "tests/support/pic_host.h"

#include <dlfcn.h>

#include <atomic>
#include <filesystem>

#include "tests/support/pic_dialect.h"

namespace quorvel::testtools {

namespace {

// The run whose program is executing; hooks reach their runner through it.
PicHostRun* gCurrent = nullptr;

// Has to keep the layout of struct quorvel_register in registers.h, because the program's table is
// read through this type.
struct RegisterEntry {
    const char* Name;
    std::uint8_t* Address;
};

constexpr std::size_t kStackSize = 1 << 20;

} // namespace

PicBuildResult CompileForHost(const std::string& hostSource,
                              const std::vector<std::string>& includeFolders) {
    PicBuildResult result;
    result.Folder = std::make_shared<TempFolder>("quorvel-pic");
    if (!result.Folder->Write("program.c", hostSource)) {
        result.Diagnostics = "cannot write the program into a temporary folder";
        return result;
    }
    // QV_BIT reads a register through a bit-field struct, hence -fno-strict-aliasing. With
    // -Bsymbolic the program's references bind to its own globals, even if another loaded object
    // exports the same name.
    std::vector<std::string> argv = {"gcc",
                                     "-std=gnu99",
                                     "-O0",
                                     "-fPIC",
                                     "-shared",
                                     "-funsigned-char",
                                     "-fno-strict-aliasing",
                                     "-Wl,-Bsymbolic",
                                     "-I" + SupportIncludeFolder()};
    argv.insert(argv.end(), kStrictCDiagnostics.begin(), kStrictCDiagnostics.end());
    for (const std::string& folder : includeFolders)
        argv.push_back("-I" + folder);
    argv.insert(argv.end(), {"-o", "program.so", "program.c"});
    ToolRun run = RunTool(argv, result.Folder->Path());
    result.Diagnostics = run.Output;
    result.Ok = run.Started && run.ExitCode == 0;
    if (result.Ok) result.LibraryPath = result.Folder->Path() + "/program.so";
    return result;
}

PicBuildResult BuildCc5xProgram(const std::string& generatedSource, const std::string& chip) {
    return CompileForHost(Cc5xToHostC(generatedSource, chip));
}

// state_ starts as Failed and becomes NotStarted only at the end, so every early return leaves
// Ok() false with error_ set.
PicHostRun::PicHostRun(const PicBuildResult& build) : folder_(build.Folder) {
    if (!build.Ok) {
        error_ = "the program did not build";
        return;
    }
    // Each run loads its own copy, so that runs of one build share nothing.
    static std::atomic<int> runNumber{0};
    std::string copy = build.Folder->Path() + "/run-" + std::to_string(++runNumber) + ".so";
    std::error_code failed;
    std::filesystem::copy_file(build.LibraryPath, copy, failed);
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a run.
    library_ = failed ? nullptr : ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        error_ = failed ? failed.message() : ::dlerror();
        return;
    }
    // The entry symbols are pointer variables, so dlsym gives the address of the pointer and one
    // more read gives the function. A missing symbol and a null pointer both come out as null.
    auto entry = [&](const char* name) {
        auto* pointer = static_cast<void (**)(void)>(::dlsym(library_, name));
        return pointer ? *pointer : nullptr;
    };
    main_ = entry("quorvel_entry_main");
    interrupt_ = entry("quorvel_entry_interrupt");
    auto* passHook = static_cast<void (**)(int)>(::dlsym(library_, "quorvel_pass_hook"));
    auto* waitHook = static_cast<void (**)(int)>(::dlsym(library_, "quorvel_wait_hook"));
    if (!main_ || !passHook || !waitHook) {
        error_ = "the program has no main()";
        return;
    }
    *passHook = &PicHostRun::PassHook;
    *waitHook = &PicHostRun::WaitHook;
    state_ = State::NotStarted;
}

// A program still suspended at a hook is not unwound; its stack simply goes away with stack_.
PicHostRun::~PicHostRun() {
    if (library_) ::dlclose(library_);
}

std::uint8_t* PicHostRun::RegisterAddress(const std::string& name) const {
    if (!library_) return nullptr;
    const auto* table = static_cast<const RegisterEntry*>(::dlsym(library_, "quorvel_registers"));
    for (; table && table->Name; ++table)
        if (name == table->Name) return table->Address;
    return nullptr;
}

// An absent register reads as 0, like one that holds 0; HasRegister tells them apart.
std::uint8_t PicHostRun::Register(const std::string& name) const {
    std::uint8_t* address = RegisterAddress(name);
    return address ? *address : 0;
}

void PicHostRun::SetRegister(const std::string& name, std::uint8_t value) {
    if (std::uint8_t* address = RegisterAddress(name)) *address = value;
}

bool PicHostRun::Pin(char port, int bit) const {
    return (Register(std::string("PORT") + port) >> bit) & 1;
}

// Assembles the bytes from the highest address down, as the host is little-endian: 0x34, 0x12 with
// `bytes` 2 gives 0x1234. `bytes` must not exceed the variable's size, which is not known here.
std::optional<std::uint32_t> PicHostRun::Variable(const std::string& name, int bytes) const {
    if (!library_) return std::nullopt;
    const auto* data = static_cast<const std::uint8_t*>(::dlsym(library_, name.c_str()));
    if (!data) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | data[i];
    return value;
}

// Only records the level; the port register gets it at the next ApplyInputs. `bit` has to be 0 to
// 7.
void PicHostRun::SetInput(char port, int bit, bool level) {
    if (port < 'A' || port > 'E') return;
    std::uint8_t& levels = inputs_[port - 'A'];
    levels = level ? (levels | (1u << bit)) : (levels & ~(1u << bit));
}

void PicHostRun::SetAnalogue(int channel, int value) {
    if (channel >= 0 && channel < 8) analogue_[channel] = value & 0x3FF;
}

void PicHostRun::ApplyInputs() {
    for (char port = 'A'; port <= 'E'; ++port) {
        std::uint8_t* data = RegisterAddress(std::string("PORT") + port);
        std::uint8_t* tris = RegisterAddress(std::string("TRIS") + port);
        // With TRIS 0xF0, PORT 0x35 and inputs 0xA0, the low half keeps the program's 0x05 and the
        // high half takes 0xA0, giving 0xA5.
        if (data && tris) *data = (*data & ~*tris) | (inputs_[port - 'A'] & *tris);
    }
    // As on the chip: while the comparators are on (any mode but 7, reset
    // included), RA0 to RA3 are analogue and read 0.
    const std::uint8_t* comparators = RegisterAddress("CMCON");
    std::uint8_t* portA = RegisterAddress("PORTA");
    std::uint8_t* trisA = RegisterAddress("TRISA");
    // Has to follow the loop above, which would put the levels back. Pins set as outputs keep
    // their value.
    if (comparators && portA && trisA && (*comparators & 0x07) != 0x07)
        *portA &= static_cast<std::uint8_t>(~(*trisA & 0x0F));
}

// The converter finishes a conversion the program started (GO, bit 2 of
// ADCON0) with the value of the selected channel, justified by ADFM.
void PicHostRun::CompleteConversion() {
    std::uint8_t* control = RegisterAddress("ADCON0");
    if (!control || !(*control & 0x04)) return;
    int value = analogue_[(*control >> 3) & 7];
    bool right = Register("ADCON1") & 0x80;
    // For the value 0x2A7, right justification gives ADRESH 0x02 and ADRESL 0xA7; left
    // justification gives 0xA9 and 0xC0.
    SetRegister("ADRESH", static_cast<std::uint8_t>(right ? value >> 8 : value >> 2));
    SetRegister("ADRESL", static_cast<std::uint8_t>(right ? value & 0xFF : (value & 3) << 6));
    *control &= ~0x04;
}

bool PicHostRun::Resume() {
    if (!Ok()) return false;
    if (state_ == State::NotStarted) {
        stack_.assign(kStackSize, 0);
        ::getcontext(&programContext_);
        programContext_.uc_stack.ss_sp = stack_.data();
        programContext_.uc_stack.ss_size = stack_.size();
        // When ProgramEntry returns, control continues after the swapcontext of the latest Resume,
        // since each switch saves runnerContext_ anew.
        programContext_.uc_link = &runnerContext_;
        ::makecontext(&programContext_, &PicHostRun::ProgramEntry, 0);
        state_ = State::Running;
    }
    // Restored afterwards, so that a callback of one run may drive another run.
    PicHostRun* previous = gCurrent;
    gCurrent = this;
    inProgram_ = true;
    waitTurns_ = 0;
    ::swapcontext(&runnerContext_, &programContext_);
    inProgram_ = false;
    gCurrent = previous;
    return Ok();
}

// In the program: hands control back to the runner until it resumes the
// program, running the interrupt routine each time the runner asks for it.
void PicHostRun::Suspend() {
    // After an interrupt the loop switches back to the runner, so the interrupted program does not
    // advance. A resume without a request returns to the hook and lets it go on.
    for (;;) {
        ::swapcontext(&programContext_, &runnerContext_);
        if (!interruptRequested_) return;
        interruptRequested_ = false;
        RunInterruptHere();
    }
}

void PicHostRun::Abandon(const std::string& why) {
    // Makes Ok() false, so Resume refuses from now on and the switch below does not come back.
    state_ = State::Stuck;
    error_ = why;
    ::swapcontext(&programContext_, &runnerContext_); // never resumed
}

// Needs a non-null interrupt_, which Interrupt() checks. The second ApplyInputs restores input
// bits the routine may have overwritten by writing a port.
void PicHostRun::RunInterruptHere() {
    ApplyInputs();
    inInterrupt_ = true;
    interrupt_();
    inInterrupt_ = false;
    ApplyInputs();
}

void PicHostRun::ProgramEntry() {
    // makecontext passes no argument here, so the run comes from gCurrent.
    PicHostRun* self = gCurrent;
    self->ApplyInputs();
    self->main_();
    self->state_ = State::Finished;
    self->error_ = "the program has ended";
}

void PicHostRun::PassHook(int) {
    PicHostRun* self = gCurrent;
    self->ApplyInputs();
    self->waitTurns_ = 0;
    // passes_ starts at -1: on a new run RunPasses(3) sees the counts 0, 1, 2 and 3 and suspends
    // at the fourth call.
    if (++self->passes_ >= self->targetPasses_ || self->StopAtEveryHook) self->Suspend();
    self->ApplyInputs();
}

void PicHostRun::WaitHook(int line) {
    PicHostRun* self = gCurrent;
    if (self->StopAtEveryHook) self->Suspend();
    // The callback's changes reach the loop's own test of this turn.
    if (self->onWait_) self->onWait_(line);
    self->ApplyInputs();
    self->CompleteConversion();
    // The count is shared by all wait loops, including those in the interrupt routine, and
    // restarts at each pass and each Resume.
    if (++self->waitTurns_ > self->WaitLimit)
        self->Abandon("the program waits for ever at line " + std::to_string(line));
}

// With StopAtEveryHook the program can come back from a wait short of the target; the result is
// then false although Ok() still holds.
bool PicHostRun::RunPasses(int passes) {
    if (!Ok()) return false;
    targetPasses_ = std::max(passes_, 0) + passes;
    return Resume() && passes_ >= targetPasses_;
}

bool PicHostRun::RunToEnd(int maxPasses) {
    // The result is ignored because it is false when the program ends early, which is the success
    // sought here.
    RunPasses(maxPasses);
    return state_ == State::Finished;
}

bool PicHostRun::Interrupt() {
    if (!interrupt_) {
        error_ = "the program has no interrupt routine";
        return false;
    }
    if (inInterrupt_) return false; // the chip does not nest its interrupt routine
    // A callback already runs on the program's stack, so the routine is called directly; a switch
    // is needed only from the runner's side.
    if (inProgram_) {
        RunInterruptHere();
        return Ok();
    }
    // The request is served inside Suspend, so the program must first have reached a hook.
    if (state_ == State::NotStarted && !RunPasses(0)) return false;
    interruptRequested_ = true;
    return Resume();
}

bool PicHostRun::FlagSet(const char* reg, int bit) const {
    return (Register(reg) >> bit) & 1;
}

// The flag is set even when the source is disabled, so a program that polls it still sees the
// event; the result is then false. A chip without the flag or enable register is left unchanged.
bool PicHostRun::RaiseSource(const Source& source) {
    // The chip runs its set-up before any source can fire.
    if (state_ == State::NotStarted && !inProgram_ && !RunPasses(0)) return false;
    std::uint8_t* flag = RegisterAddress(source.Flag);
    if (!flag || !RegisterAddress(source.Enable)) return false;
    *flag |= 1u << source.FlagBit;
    bool enabled = FlagSet("INTCON", 7) && FlagSet(source.Enable, source.EnableBit) &&
                   (!source.Peripheral || FlagSet("INTCON", 6));
    return enabled && Interrupt();
}

bool PicHostRun::TimerTick() {
    return RaiseSource({"INTCON", 2, "INTCON", 5, false});
}

bool PicHostRun::ExternalInterrupt() {
    return RaiseSource({"INTCON", 1, "INTCON", 4, false});
}

// On a chip without PIR1, such as the PIC16F84A, this returns false and runs no routine.
bool PicHostRun::Timer1Overflow() {
    return RaiseSource({"PIR1", 0, "PIE1", 0, true});
}

// The byte is stored before the flag is raised, because the routine reads it at once. If no
// routine ran, RCIF stays set for a program that polls.
bool PicHostRun::SerialReceive(std::uint8_t byte) {
    if (!HasRegister("RCREG")) return false;
    SetRegister("RCREG", byte);
    bool ran = RaiseSource({"PIR1", 5, "PIE1", 5, true});
    // Reading RCREG clears RCIF on the chip; the routine has read it.
    if (ran) SetRegister("PIR1", Register("PIR1") & ~0x20);
    return ran;
}

} // namespace quorvel::testtools
