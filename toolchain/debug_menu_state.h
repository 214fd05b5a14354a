#pragma once
// The debug menu ("Mise au point") of the main window, set in one place for
// each moment that changes it: a generation, the compile command, the
// transfer command. The debugging connection adds its own states here.
#include "platform/controls.h"

namespace quorvel {

struct DebugMenu {
    MenuItem& Miseaupoint1;
    MenuItem& Connection1;
    MenuItem& DconnectionavecleC1;
    MenuItem& VisualisationES1;
    MenuItem& Chronogramme1;
    MenuItem& Run1;
    MenuItem& Stop1;
    MenuItem& Modecontinu1;
    MenuItem& ModePasPas1;
    Timer& Timer2; // the monitor timer
};

// No connection and nothing to connect to yet: after a generation, a new or
// opened project, and while there is no generated program.
void SetDebugMenuDisconnected(const DebugMenu& menu);

// The compile command, after its generator: the menu waits for a transfer.
void ResetDebugMenuAfterCompile(const DebugMenu& menu);

// After a transfer, by chip family and by whether the program carries the
// debug link.
void SetDebugMenuAfterTransfer(const DebugMenu& menu, bool pic, bool debugBuild);

// Connexion: the menu opens and the monitor starts; a program with the
// debug link runs, so Stop is offered instead of Run.
void SetDebugMenuConnecting(const DebugMenu& menu, bool debugBuild);
// The board answered a request: the connection is up.
void SetDebugMenuConnected(const DebugMenu& menu);
// Déconnexion, and the give-up after too many unanswered requests.
void SetDebugMenuDisconnecting(const DebugMenu& menu);
void SetDebugMenuGaveUp(const DebugMenu& menu);
// Run and Stop; the monitor goes on after Run only with the wireless board,
// and Stop on the parallel-port board with the debug link asks for a new
// Connexion.
void SetDebugMenuRunning(const DebugMenu& menu, bool wireless);
void SetDebugMenuStopped(const DebugMenu& menu, bool lptWithDebugLink);

} // namespace quorvel
