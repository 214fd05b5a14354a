/*
 * Puts the debug menu into the state for one moment of a debugging session by switching its items
 * and the monitor timer. Several functions start from StopMonitor, which offers a new connection,
 * and then overwrite what differs, so the order of their assignments matters. Items that a
 * function does not set keep their state from earlier calls.
 */
#include "toolchain/debug_menu_state.h"

namespace quorvel {
namespace {

void StopMonitor(const DebugMenu& menu) {
    menu.Timer2.Enabled = false;
    menu.Connection1.Enabled = true;
    menu.DconnectionavecleC1.Enabled = false;
}

} // namespace

void SetDebugMenuDisconnected(const DebugMenu& menu) {
    StopMonitor(menu);
    menu.VisualisationES1.Enabled = false;
    menu.Chronogramme1.Enabled = false;
    menu.Miseaupoint1.Enabled = false;
}

void ResetDebugMenuAfterCompile(const DebugMenu& menu) {
    StopMonitor(menu);
    menu.Miseaupoint1.Enabled = false;
}

void SetDebugMenuAfterTransfer(const DebugMenu& menu, bool pic, bool debugBuild) {
    StopMonitor(menu);
    menu.Miseaupoint1.Enabled = debugBuild;
    if (!debugBuild) menu.VisualisationES1.Enabled = false;
    if (!pic) return;
    // A PIC board runs and stops from the menu: without the debug link it can
    // only be started; with it, it is running and can be stopped.
    menu.Miseaupoint1.Enabled = true;
    // Overrides what StopMonitor has just set: without the debug link Connection1 goes off again
    // and Run1 is offered; with it, Connection1 and Stop1 are.
    menu.Connection1.Enabled = debugBuild;
    menu.Run1.Enabled = !debugBuild;
    menu.Stop1.Enabled = debugBuild;
    menu.Modecontinu1.Enabled = menu.ModePasPas1.Enabled = debugBuild;
    menu.Modecontinu1.Checked = true;
    menu.ModePasPas1.Checked = false;
}

// Connection1 keeps its state here; it is switched off in SetDebugMenuConnected, once the board
// has answered.
void SetDebugMenuConnecting(const DebugMenu& menu, bool debugBuild) {
    menu.Miseaupoint1.Enabled = true;
    if (debugBuild) {
        menu.Run1.Enabled = false;
        menu.Stop1.Enabled = true;
    }
    menu.Timer2.Enabled = true;
}

void SetDebugMenuConnected(const DebugMenu& menu) {
    menu.Connection1.Enabled = false;
    menu.DconnectionavecleC1.Enabled = true;
    menu.VisualisationES1.Enabled = true;
}

// Miseaupoint1 is left as it was, so an open menu still offers a new connection.
void SetDebugMenuGaveUp(const DebugMenu& menu) {
    StopMonitor(menu);
    menu.VisualisationES1.Enabled = false;
}

void SetDebugMenuDisconnecting(const DebugMenu& menu) {
    menu.Run1.Enabled = menu.Stop1.Enabled = false;
    SetDebugMenuGaveUp(menu);
}

void SetDebugMenuRunning(const DebugMenu& menu, bool wireless) {
    menu.Timer2.Enabled = wireless;
    menu.Run1.Enabled = false;
    menu.Stop1.Enabled = true;
}

// Without lptWithDebugLink the two connection items keep their state, and a connection that is up
// can still be ended from the menu.
void SetDebugMenuStopped(const DebugMenu& menu, bool lptWithDebugLink) {
    menu.Timer2.Enabled = false;
    if (lptWithDebugLink) {
        menu.DconnectionavecleC1.Enabled = false;
        menu.Connection1.Enabled = true;
    }
    menu.Run1.Enabled = true;
    menu.Stop1.Enabled = false;
}

} // namespace quorvel
