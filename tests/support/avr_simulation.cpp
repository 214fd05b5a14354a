#include "tests/support/avr_simulation.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <simavr/avr_adc.h>
#include <simavr/avr_ioport.h>
#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
}

namespace quorvel::testtools {

namespace {

// simavr reports through one global logger; the messages of the chip being
// loaded or run are kept for Error() instead of going to the terminal.
std::string* gLogSink = nullptr;

// In simavr a higher level means a less severe message, so this keeps warnings and errors and
// drops traces. A message longer than 511 characters is cut to fit the buffer.
void KeepLog(avr_t*, const int level, const char* format, va_list args) {
    if (!gLogSink || level > LOG_WARNING) return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    *gLogSink += text;
}

// Routes simavr's messages into a string for one scope. The logger function stays installed
// afterwards, but with no sink it discards what it gets. The string must outlive the capture, and
// captures must not be nested, since the inner one's end clears the sink for both.
struct LogCapture {
    explicit LogCapture(std::string& sink) {
        gLogSink = &sink;
        avr_global_logger_set(KeepLog);
    }
    ~LogCapture() { gLogSink = nullptr; }
};

// Simulated sleep must not pace the wall clock.
void NoWallClockSleep(avr_t*, avr_cycle_count_t) {}

// With no chip the state stays zeroed, so register and output reads after a failed load give 0 or
// false.
avr_ioport_state_t PortState(avr_t* avr, char port) {
    avr_ioport_state_t state{};
    if (avr) avr_ioctl(avr, AVR_IOCTL_IOPORT_GETSTATE(port), &state);
    return state;
}

// The data-space variables of an AVR ELF file (the linker places data at
// 0x800000 and above).
std::vector<std::pair<std::string, std::uint16_t>> ReadDataSymbols(const std::string& path) {
    std::vector<std::pair<std::string, std::uint16_t>> symbols;
    // libelf requires this call before any other use of the library.
    elf_version(EV_CURRENT);
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return symbols;
    if (Elf* elf = elf_begin(fd, ELF_C_READ, nullptr)) {
        for (Elf_Scn* scn = elf_nextscn(elf, nullptr); scn; scn = elf_nextscn(elf, scn)) {
            GElf_Shdr header;
            if (!gelf_getshdr(scn, &header) || header.sh_type != SHT_SYMTAB) continue;
            Elf_Data* data = elf_getdata(scn, nullptr);
            std::size_t count = header.sh_entsize ? header.sh_size / header.sh_entsize : 0;
            for (std::size_t i = 0; data && i < count; ++i) {
                GElf_Sym sym;
                if (!gelf_getsym(data, static_cast<int>(i), &sym)) continue;
                // Keeps variables and drops functions, section names and objects in flash, whose
                // addresses lie below the offset. A variable at 0x800060 is stored as 0x0060, the
                // index into the chip's data memory that Variable uses.
                if (GELF_ST_TYPE(sym.st_info) != STT_OBJECT || sym.st_value < 0x800000) continue;
                // A symbol holds only an offset; the section header's sh_link says which string
                // table it refers to.
                const char* name = elf_strptr(elf, header.sh_link, sym.st_name);
                if (name)
                    symbols.emplace_back(name, static_cast<std::uint16_t>(sym.st_value - 0x800000));
            }
        }
        elf_end(elf);
    }
    ::close(fd);
    return symbols;
}

} // namespace

// Creates the chip just to see whether simavr knows it. It is never initialised, so a plain free
// is enough, and the complaint about an unknown name ends in the local string.
bool AvrSimulation::Supports(const std::string& mcu) {
    std::string ignored;
    LogCapture capture(ignored);
    avr_t* avr = avr_make_mcu_by_name(mcu.c_str());
    if (!avr) return false;
    std::free(avr);
    return true;
}

AvrSimulation::AvrSimulation(const std::string& elfPath, const std::string& mcu,
                             std::uint32_t frequencyHz) {
    LogCapture capture(error_);
    elf_firmware_t firmware{};
    if (elf_read_firmware(elfPath.c_str(), &firmware) != 0) {
        error_ = "cannot read the program " + elfPath + "\n" + error_;
        return;
    }
    avr_ = avr_make_mcu_by_name(mcu.c_str());
    if (!avr_) {
        error_ = "simavr has no chip " + mcu;
        return;
    }
    avr_init(avr_);
    avr_->log = LOG_WARNING;
    avr_->sleep = NoWallClockSleep;
    firmware.frequency = frequencyHz;
    avr_load_firmware(avr_, &firmware);
    avr_->frequency = frequencyHz;
    avr_->vcc = avr_->avcc = avr_->aref = 5000;
    std::free(firmware.flash);
    std::free(firmware.eeprom);
    dataSymbols_ = ReadDataSymbols(elfPath);
    ok_ = true;
    error_.clear();
}

AvrSimulation::~AvrSimulation() {
    if (!avr_) return;
    std::string ignored;
    LogCapture capture(ignored);
    avr_terminate(avr_);
    std::free(avr_);
}

void AvrSimulation::SetInput(char port, int bit, bool level) {
    if (!ok_) return;
    // simavr recomputes the pins of a port when the program writes it (pull-
    // ups included); the external levels make the test's drive stick.
    Drive& drive = drives_[port];
    drive.Mask |= 1u << bit;
    drive.Value = level ? (drive.Value | (1u << bit)) : (drive.Value & ~(1u << bit));
    avr_ioport_external_t external{};
    external.name = port;
    external.mask = drive.Mask;
    external.value = drive.Value;
    avr_ioctl(avr_, AVR_IOCTL_IOPORT_SET_EXTERNAL(port), &external);
    // The ioctl only records the level for later port writes. Raising the pin's IRQ is what
    // changes the PIN register now and lets pin interrupts see the edge.
    avr_irq_t* irq = avr_io_getirq(avr_, AVR_IOCTL_IOPORT_GETIRQ(port), IOPORT_IRQ_PIN0 + bit);
    if (irq) avr_raise_irq(irq, level ? 1 : 0);
}

void AvrSimulation::SetAnalogue(int channel, std::uint32_t millivolts) {
    if (!ok_) return;
    avr_irq_t* irq = avr_io_getirq(avr_, AVR_IOCTL_ADC_GETIRQ, ADC_IRQ_ADC0 + channel);
    if (irq) avr_raise_irq(irq, millivolts);
}

bool AvrSimulation::Output(char port, int bit) const {
    avr_ioport_state_t s = PortState(avr_, port);
    // With DDR 0x06 and PORT 0x03 only bit 1 is true: bit 0 is an input with its pull-up on, and
    // bit 2 is driven low.
    return ((s.ddr & s.port) >> bit) & 1;
}

std::uint8_t AvrSimulation::PortRegister(char port) const {
    return PortState(avr_, port).port;
}
std::uint8_t AvrSimulation::DdrRegister(char port) const {
    return PortState(avr_, port).ddr;
}
std::uint8_t AvrSimulation::PinRegister(char port) const {
    return PortState(avr_, port).pin;
}

// The level at registration is the reference, so the callback first fires on a change, not for the
// present state.
void AvrSimulation::OnOutputChange(char port, int bit, std::function<void(bool)> changed) {
    watches_.push_back({port, bit, Output(port, bit), std::move(changed)});
}

void AvrSimulation::CheckWatches() {
    for (std::size_t i = 0; i < watches_.size(); ++i) {
        bool level = Output(watches_[i].Port, watches_[i].Bit);
        if (level == watches_[i].Level) continue;
        watches_[i].Level = level;
        watches_[i].Changed(level);
    }
}

bool AvrSimulation::Step() {
    int state = avr_run(avr_);
    // Watches run before the end of the program is handled, so a change made by the last
    // instruction is still reported.
    if (!watches_.empty()) CheckWatches();
    if (state == cpu_Done || state == cpu_Crashed) {
        ok_ = false;
        error_ = state == cpu_Done ? "the program stopped" : "the program crashed";
        return false;
    }
    return true;
}

bool AvrSimulation::RunCycles(std::uint64_t cycles) {
    if (!ok_) return false;
    LogCapture capture(error_);
    // An instruction is not split, so the run can pass the mark slightly: 5 cycles over two-cycle
    // instructions end at 6.
    std::uint64_t end = avr_->cycle + cycles;
    while (avr_->cycle < end)
        if (!Step()) return false;
    return true;
}

bool AvrSimulation::RunMicroseconds(std::uint64_t microseconds) {
    if (!ok_) return false;
    // Multiplying first keeps the precision: 250 microseconds at 4000000 Hz are 250 * 4000000 /
    // 1000000 = 1000 cycles. Fractions of a cycle are dropped.
    return RunCycles(microseconds * avr_->frequency / 1000000);
}

bool AvrSimulation::RunUntil(const std::function<bool()>& done, std::uint64_t maxCycles) {
    if (!ok_) return false;
    LogCapture capture(error_);
    std::uint64_t end = avr_->cycle + maxCycles;
    // The condition is tested before the first instruction and again after the last one, so it can
    // hold without running at all, and reaching it exactly at the limit counts as success.
    while (!done()) {
        if (avr_->cycle >= end || !Step()) return false;
    }
    return true;
}

std::uint64_t AvrSimulation::Cycles() const {
    return avr_ ? avr_->cycle : 0;
}

std::optional<std::uint32_t> AvrSimulation::Variable(const std::string& name, int bytes) const {
    if (!avr_) return std::nullopt;
    for (const auto& [symbol, address] : dataSymbols_) {
        if (symbol != name) continue;
        std::uint32_t value = 0;
        // Starts at the highest address, which holds the most significant byte: 0x34 followed by
        // 0x12 reads as 0x1234. If several symbols share the name, the first in the symbol table
        // is taken.
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | avr_->data[address + i];
        return value;
    }
    return std::nullopt;
}

} // namespace quorvel::testtools
