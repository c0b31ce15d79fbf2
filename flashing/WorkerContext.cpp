/*
 * Holds the global worker context pointer, which starts null.
 */
#include "flashing/WorkerContext.h"

WorkerContext* g_workerContext = nullptr;
