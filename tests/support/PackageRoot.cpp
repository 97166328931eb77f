/*
 * Swaps the engine's shared resource root in the constructor and restores the saved one in the
 * destructor.
 */
#include "support/PackageRoot.h"

#include "engine/FileUtils.h"

PackageRoot::PackageRoot()
    : m_oldRoot(engine::FileUtils::getInstance()->getResourceRoot())
{
    engine::FileUtils::getInstance()->setResourceRoot(HB_ASSETS_DIR);
}

PackageRoot::~PackageRoot()
{
    engine::FileUtils::getInstance()->setResourceRoot(m_oldRoot);
}
