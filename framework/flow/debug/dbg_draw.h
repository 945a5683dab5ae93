// framework/flow/debug/dbg_draw.h - debug shapes drawn into the 3D view from anywhere.
//
// Any code can draw lines, polylines, navigation paths, wire circles and
// spheres, quads, solid and wire cubes, arrows, meshes, coordinate axes,
// position crosses and grids, each with a colour, a lifetime in seconds of
// real time and a choice between depth-tested and always-on-top drawing. The
// calls are ignored unless `isEnabled` is set. A hidden renderer object,
// "Zzz_DbgDrawInternal", collects the requests as jobs and draws them after
// every camera's pass as immediate batches (engine/render/immediate.h); a
// companion component removes expired jobs at the start of each frame.
//
// A job lives while its remaining time is above 0 when a frame starts, and
// every camera pass that draws it counts it down by the real frame time: a
// job of duration 0 shows in the frame it was added, in every camera.
//
//   DbgDraw::isEnabled = true;
//   DbgDraw::Line(a, b, engine::Color{1, 0, 0, 1}, 2.0f);      // red for 2 s
//   DbgDraw::WireSphere(p, glm::quat(1, 0, 0, 0), 0.5f, engine::Color::White());
//
// Off in the shipped configuration: `isEnabled` starts false, the application
// entry sets it from "-DbgDrawEnabled", and the renderer switches it off
// when it is made in a build that is not a debug build; code that wants the
// shapes there sets it again after the renderer exists.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/physics/nav_mesh_path.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "framework/foundation/core/runtime_gui_hook.h"

namespace Veskor::Framework {

class DbgDraw {
public:
    DbgDraw() = delete;

    class DbgDrawInternal;
    class DbgDrawPreInternal;

    // settings
    static inline engine::ClassStatic<bool> isEnabled{false};
    static inline engine::ClassStatic<engine::Color> xAxisColor{engine::Color{1.0f, 0.0f, 0.0f, 1.0f}};
    static inline engine::ClassStatic<engine::Color> yAxisColor{engine::Color{0.0f, 1.0f, 0.0f, 1.0f}};
    static inline engine::ClassStatic<engine::Color> zAxisColor{engine::Color{0.0f, 0.0f, 1.0f, 1.0f}};
    // `isEnabled` while the application plays (it always plays here: there is no edit mode)
    [[nodiscard]] static bool isEnabledAndPlaying() { return isEnabled; }

    // The live renderer: found in the loaded scenes or made; not kept across scene loads.
    [[nodiscard]] static DbgDrawInternal* instance();

    // lines and paths
    static void Line(const glm::vec3& _pt0, const glm::vec3& _pt1, const engine::Color& _color, float _duration = 0.0f,
                     bool _depthTest = true);
    // The polyline through the points from `_startIndex` (below 0 counts as 0) on,
    // up to `_count` points; nothing for no points or a count below 1.
    static void Lines(std::span<const glm::vec3> _points, int _startIndex, int _count, const engine::Color& _color,
                      float _duration = 0.0f, bool _depthTest = true);
    // The path's corners (at most 512) as a polyline; nothing for no path or no corners.
    static void NavPath(const engine::NavMeshPath* _path, const engine::Color& _color, float _duration = 0.0f,
                        bool _depthTest = true);

    // wire shapes
    // A circle about the rotation's up axis; 12 to 30 segments by radius.
    static void WireCircle(const glm::vec3& _position, const glm::quat& _rotation, float _radius,
                           const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);
    // Two circles: about the rotation's right axis, then about its up axis.
    static void WireSphere(const glm::vec3& _position, const glm::quat& _rotation, float _radius,
                           const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);
    static void WireCube(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                         const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);
    // A cross 0.1 units across along the world axes.
    static void Position(const glm::vec3& _position, const engine::Color& _color, float _duration = 0.0f,
                         bool _depthTest = true);
    // Lines of the local x-y plane at -half..half-1, half = _linesToDraw / 2.
    static void Grid(const glm::mat4& _matrix, int _linesToDraw, float _lineLength, const engine::Color& _color,
                     float _duration = 0.0f, bool _depthTest = true);

    // solid shapes
    // The unit square of the local x-z plane.
    static void Quad(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                     const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);
    static void Cube(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                     const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);
    static void Mesh(const std::string& _mesh, const glm::vec3& _position, const glm::quat& _rotation,
                     const glm::vec3& _scale, const engine::Color& _color, float _duration = 0.0f,
                     bool _depthTest = true);
    // An arrow head pointing along the rotation's forward axis.
    static void Arrow(const glm::vec3& _position, const glm::quat& _rotation, const engine::Color& _color,
                      float _duration = 0.0f, bool _depthTest = true);
    // The same looking along _pt1 - _pt0; nothing when the two (nearly) coincide.
    static void Arrow(const glm::vec3& _position, const glm::vec3& _pt0, const glm::vec3& _pt1,
                      const engine::Color& _color, float _duration = 0.0f, bool _depthTest = true);

    // axes
    // An arrow halfway along each of the matrix's x, y and z axes, in the axis colours.
    static void Matrix(const glm::mat4& _matrix, float _duration = 0.0f, bool _depthTest = true);
    static void Rotation(const glm::quat& _rotation, const glm::vec3& _position, float _duration = 0.0f,
                         bool _depthTest = true);
    static void Rotation(const glm::vec3& _eulerDegrees, const glm::vec3& _position, float _duration = 0.0f,
                         bool _depthTest = true);
    // Fills the renderer's corner caches with the camera's near and far plane; draws nothing.
    static void Frustum(const engine::Camera* _camera, float _duration = 0.0f, bool _depthTest = true);

private:
    static inline engine::ClassStatic<engine::Ref<DbgDrawInternal>> s_Instance{};
};

// The renderer: keeps the jobs and draws them after every camera's pass.
class DbgDraw::DbgDrawInternal : public engine::Component, public IRuntimeInspector {
public:
    static constexpr int k_PointCacheSize = 512;   // navigation-path corners
    static constexpr int k_PointListCapacity = 32;

    struct LineJob {
        glm::vec3 pt0{0.0f};
        glm::vec3 pt1{0.0f};
        engine::Color32 color;
        float remainingDuration = 0.0f;
        bool depthTest = true;
    };
    struct PrimitiveJob {
        int primitiveType = 1;               // 1 line list, 4 triangle list, 7 quad list
        std::vector<glm::vec3> list;         // borrowed from the pool
        engine::Color32 color;
        float remainingDuration = 0.0f;
        bool depthTest = true;
        glm::mat4 matrix{1.0f};
        bool useMatrix = false;
    };
    struct MeshJob {
        std::string mesh;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        engine::Color32 color;
        float remainingDuration = 0.0f;
        bool depthTest = true;
    };

    // Makes the materials, takes the cube mesh, adds the companion and listens
    // to the camera passes; outside a debug build it switches `isEnabled` off.
    void Awake() override;
    void OnDestroy() override;   // forgets the materials and the listener
    void OnRuntimeInspectorGUI() override {}

    // adding jobs
    void AddLine(const glm::vec3& _pt0, const glm::vec3& _pt1, engine::Color32 _color, float _duration, bool _depthTest);
    // Takes a point list from the pool for the caller to fill.
    PrimitiveJob& AddPrimitive(int _primitiveType, engine::Color32 _color, float _duration, bool _depthTest,
                               const glm::mat4* _matrix);
    void AddMesh(const std::string& _mesh, const glm::vec3& _position, const glm::quat& _rotation,
                 const glm::vec3& _scale, engine::Color32 _color, float _duration, bool _depthTest);
    void AddWireCircle(std::vector<glm::vec3>& _list, const glm::vec3& _position, const glm::quat& _rotation,
                       float _radius, const glm::vec3& _axis, const glm::vec3& _spoke) const;

    // the frame
    void RemoveDeadJobs();                   // the companion, at the start of each frame
    void Render(engine::Camera& _camera);    // after each camera's pass

    // state, for tools
    [[nodiscard]] const std::vector<LineJob>& lineJobs() const { return m_LineJobs; }
    [[nodiscard]] const std::vector<PrimitiveJob>& primitiveJobs() const { return m_PrimitiveJobs; }
    [[nodiscard]] const std::vector<MeshJob>& meshJobs() const { return m_MeshJobs; }
    [[nodiscard]] size_t pooledListCount() const { return m_Vector3ListCache.size(); }
    [[nodiscard]] const std::array<glm::vec3, 4>& nearPlaneCorners() const { return m_NearPlaneCornerCache; }
    [[nodiscard]] const std::array<glm::vec3, 4>& farPlaneCorners() const { return m_FarPlaneCornerCache; }
    [[nodiscard]] std::span<glm::vec3> pointCache() { return m_Vector3Cache; }
    [[nodiscard]] const engine::MaterialRef& zTestMaterial() const { return m_ZTestMaterial; }
    [[nodiscard]] const engine::MaterialRef& zIgnoreMaterial() const { return m_ZIgnoreMaterial; }
    [[nodiscard]] const std::string& cubeMesh() const { return m_CubeMesh; }
    void SetFrustumCorners(const std::array<glm::vec3, 4>& _near, const std::array<glm::vec3, 4>& _far);

private:
    std::vector<glm::vec3> GetCachedVector3List();

    std::vector<LineJob> m_LineJobs;
    std::vector<MeshJob> m_MeshJobs;
    std::vector<PrimitiveJob> m_PrimitiveJobs;
    std::array<glm::vec3, 4> m_NearPlaneCornerCache{};
    std::array<glm::vec3, 4> m_FarPlaneCornerCache{};
    std::vector<std::vector<glm::vec3>> m_Vector3ListCache;
    std::array<glm::vec3, k_PointCacheSize> m_Vector3Cache{};
    engine::MaterialRef m_ZTestMaterial;
    engine::MaterialRef m_ZIgnoreMaterial;
    std::string m_CubeMesh;
    int m_PostRenderListener = 0;
};

// On the renderer's object: removes the expired jobs before any other update.
class DbgDraw::DbgDrawPreInternal : public engine::Component {
public:
    static constexpr int kExecutionOrder = -10000;
    DbgDrawPreInternal();
    void Update() override;

private:
    engine::Ref<DbgDrawInternal> m_DbgDrawInternal;
};

} // namespace Veskor::Framework
