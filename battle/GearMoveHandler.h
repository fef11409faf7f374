#pragma once
// Pointer drags on a gear turned into world-space calls. DragHandler forwards
// every drag; GearMoveHandler lets one finger drag gears at a time, holding the
// battle's drag lock (InGameSystem::gearDragEventPointerId) while it drags.
// A drag that ends because its gear is destroyed or deactivated (the scene is
// left) is cancelled: the lock is released and the drop is not carried out.
#include <functional>

#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

class DragHandler : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
    GF_COMPONENT(DragHandler, "DragHandler")

public:
    std::function<void(engine::Vector3)> onBeginDrag;
    std::function<void(engine::Vector3)> onDrag;
    std::function<void()> onEndDrag;
    // A drag cut short (its object left the active hierarchy); the drop is skipped.
    std::function<void()> onCancelDrag;

    void BindAction(std::function<void(engine::Vector3)> begin, std::function<void(engine::Vector3)> drag,
                    std::function<void()> end, std::function<void()> cancel = {});

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // Screen point through the main camera, z 0.
    static engine::Vector3 GetMouseWorldPoint(engine::Vector2 screenPoint);
};

class GearMoveHandler final : public DragHandler {
    GF_COMPONENT(GearMoveHandler, "GearMoveHandler")

public:
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The pointer this handler drags with, -1 when none.
    int DraggingPointer() const { return pointerId_; }

protected:
    // Leaving the hierarchy mid-drag frees the lock even when no cancelled end came.
    void OnDisable() override;

private:
    void Cancel();
    int pointerId_ = -1;
};

// A sell-zone look with a hit range (offered; the zone in use is the HUD's).
class GearRecycleItem final : public engine::Component {
    GF_COMPONENT(GearRecycleItem, "GearRecycleItem")

public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::string spriteNormal;
    std::string spriteHighlight;
    engine::Handle<engine::BoxCollider2D> boxCollider2DRange;

    void SetHighlight(bool on);
    bool IsInRange(engine::Vector3 point) const;

protected:
    void OnEnable() override { SetHighlight(false); }
};
