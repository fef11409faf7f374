#pragma once
// Placement of a GameObject: local position / rotation / scale relative to the
// parent, world values derived through the parent chain. 3D floats, drawn in 2D.
// The hierarchy itself lives on GameObject; the calls here forward to it.
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
    GF_COMPONENT(Transform, "Engine.Transform")

    // ---- local ----
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    void SetLocalPositionX(float v) { auto p = localPosition_; p.x = v; SetLocalPosition(p); }
    void SetLocalPositionY(float v) { auto p = localPosition_; p.y = v; SetLocalPosition(p); }
    void SetLocalPositionZ(float v) { auto p = localPosition_; p.z = v; SetLocalPosition(p); }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    // Sets the local z angle keeping x and y.
    void SetLocalEulerZ(float degrees);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    void SetLocalScaleX(float v) { auto s = localScale_; s.x = v; SetLocalScale(s); }
    void SetLocalScaleY(float v) { auto s = localScale_; s.y = v; SetLocalScale(s); }
    // Position 0, rotation identity, scale 1.
    void ResetLocal();

    // ---- world ----
    Vector3 position() const;
    void SetPosition(Vector3 world);
    void SetPositionX(float v) { auto p = position(); p.x = v; SetPosition(p); }
    void SetPositionY(float v) { auto p = position(); p.y = v; SetPosition(p); }
    void SetPositionZ(float v) { auto p = position(); p.z = v; SetPosition(p); }
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    // World Euler angles, each in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    void SetEulerZ(float degrees);
    Vector3 lossyScale() const;

    // Rotates by `degrees` about the z axis (local axis by default, else world).
    void Rotate(float degreesZ, bool relativeToSelf = true);
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    // Moves along the local axes (relativeToSelf) or the world axes.
    void Translate(Vector3 delta, bool relativeToSelf = true);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }

    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().InverseAffine(); }

    // ---- hierarchy (forwards to GameObject) ----
    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* Find(std::string_view relativePath) const;
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    // Forgets the world matrix of this transform and of everything below it (the
    // hierarchy calls it when the object moves to another parent).
    void InvalidateWorld();
    // A number that changes whenever this transform's world placement may have
    // changed (its own local values, a parent's, or its place in the hierarchy)
    // since it was read: equal numbers mean equal world position, rotation and
    // matrix.
    uint64_t WorldStamp() const;

protected:
    // Subclasses (rect transforms) hear every local change.
    virtual void OnTransformChanged() {}

private:
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};

    // The world matrix, kept until this transform or one above it changes. A
    // transform whose matrix is not kept has none kept below it either, so an
    // invalidation stops at the first transform that holds none. A copy keeps
    // nothing: it sits elsewhere in a hierarchy.
    // The stamp is renewed when a kept matrix is forgotten (WorldStamp keeps the
    // matrix, so a change after it always renews the stamp).
    struct WorldCache {
        Matrix4x4 matrix;
        bool valid = false;
        uint64_t stamp = NextStamp();
        WorldCache() = default;
        WorldCache(const WorldCache&) {}
        WorldCache& operator=(const WorldCache&) {
            valid = false;
            stamp = NextStamp();
            return *this;
        }
    };
    static uint64_t NextStamp();
    mutable WorldCache world_;
};

}  // namespace engine
