#pragma once
// The Qt side of the calls that workers hand to the window thread
// (platform/core/BaseThread.h): the calls are posted to the event loop of
// the thread that installs the dispatcher.

class TBaseThread;

// Installs the dispatcher on the calling thread, which becomes the window
// thread; call it once the application object exists. When the application
// object goes, calls are refused from then on (Synchronize answers false).
void InstallQtSyncDispatcher();
// Removes it; calls then run on the thread that makes them, as in a process
// without a window thread.
void RemoveQtSyncDispatcher();

// Waits on the window thread until the worker has finished, processing
// events meanwhile (and so the calls the worker hands over), then joins it.
void WaitForWorker(TBaseThread& worker);
