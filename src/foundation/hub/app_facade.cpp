/*
 * Forwards to Singleton, which holds the shared hub until DestroyInstance sets it to null.
 */
#include "foundation/hub/app_facade.h"

#include "foundation/singleton.h"

std::shared_ptr<AppFacade> AppFacade::Instance() { return Singleton<AppFacade>::Shared(); }

void AppFacade::DestroyInstance() { Singleton<AppFacade>::SetInstance(nullptr); }
