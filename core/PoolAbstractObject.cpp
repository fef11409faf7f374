/*
 * Fetches the rectangle transform through the member that caches the lookup.
 */
#include "core/PoolAbstractObject.h"

#include "engine/ui/RectTransform.h"

engine::RectTransform* PoolAbstractObject::RectTransform() { return _delayGetRect.Get(gameObject()); }
