/*
 * Defines the backend interface's virtual destructor out of line, in one place.
 */
#include "engine/AudioBackend.h"

namespace engine {

AudioBackend::~AudioBackend() = default;

} // namespace engine
