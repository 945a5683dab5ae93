/*
 * Queues debug shapes as timed jobs and draws them after a camera has rendered. The static calls
 * turn shapes into line, primitive or mesh jobs on one renderer component, which Awake hooks to
 * the cameras' post-render event. Render draws meshes first, then lines, then primitives, and
 * takes the frame time off each job it draws. The companion's Update removes expired jobs and
 * hands their point lists back for reuse by later primitives.
 */
#include "framework/flow/debug/dbg_draw.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/object.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/immediate.h"
#include "engine/render/shader.h"
#include "framework/flow/debug/euler_angles.h"
#include "framework/foundation/core/manager_instance.h"
#include "framework/foundation/platform/application_utility.h"

namespace Veskor::Framework {
namespace {

using Internal = DbgDraw::DbgDrawInternal;

// Render casts these to engine::gui::PrimitiveMode, so the numbers have to match that enumeration.
constexpr int k_LineList = 1;
constexpr int k_TriangleList = 4;
constexpr int k_QuadList = 7;

constexpr glm::vec3 k_Up{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 k_Right{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 k_Forward{0.0f, 0.0f, 1.0f};

glm::mat4 Trs(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale) {
    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
    return glm::translate(glm::mat4(1.0f), _position) * glm::mat4_cast(_rotation) * glm::scale(glm::mat4(1.0f), _scale);
}

// The rotation whose forward axis is `_forward` (normalised), with world up kept up.
glm::quat LookRotation(const glm::vec3& _forward) {
    // Straight up or down: tip the forward axis about the right axis.
    if (glm::length(glm::cross(_forward, k_Up)) < 1e-6f) {
        // Parallel to world up there is no right axis to derive. Turning (0, 0, 1) about x by -90
        // degrees gives (0, 1, 0), and by +90 gives (0, -1, 0).
        return glm::angleAxis(glm::radians(_forward.y > 0.0f ? -90.0f : 90.0f), k_Right);
    }
    return glm::quatLookAtLH(_forward, k_Up);
}

engine::Color32 ToColor32(const engine::Color& _color) { return engine::Color32::FromColor(_color); }

} // namespace

// --- the facade ------------------------------------------------------------------------

DbgDraw::DbgDrawInternal* DbgDraw::instance() { return FindOrCreateManager(s_Instance, "Zzz_DbgDrawInternal"); }

void DbgDraw::Line(const glm::vec3& _pt0, const glm::vec3& _pt1, const engine::Color& _color, float _duration,
                   bool _depthTest) {
    // The test comes before instance(), so a call made while drawing is off does not ask for the
    // renderer.
    if (!isEnabledAndPlaying()) return;
    instance()->AddLine(_pt0, _pt1, ToColor32(_color), _duration, _depthTest);
}

void DbgDraw::Lines(std::span<const glm::vec3> _points, int _startIndex, int _count, const engine::Color& _color,
                    float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying() || _points.empty() || _count < 1) return;
    // A negative start would read before the first point.
    const int64_t start = std::max(0, _startIndex);
    // Added in 64 bits because start plus count can exceed an int. With 5 points, start 1 and
    // count 10 the end is 5, which yields the pairs 1-2, 2-3 and 3-4. A start beyond the last
    // point leaves the job without vertices.
    const int64_t end = std::min<int64_t>(start + _count, static_cast<int64_t>(_points.size()));
    auto& job = instance()->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, nullptr);
    for (int64_t i = start + 1; i < end; ++i) {
        job.list.push_back(_points[static_cast<size_t>(i - 1)]);
        job.list.push_back(_points[static_cast<size_t>(i)]);
    }
}

void DbgDraw::NavPath(const engine::NavMeshPath* _path, const engine::Color& _color, float _duration,
                      bool _depthTest) {
    if (!isEnabledAndPlaying() || _path == nullptr) return;
    const std::span<glm::vec3> cache = instance()->pointCache();
    const int corners = _path->GetCornersNonAlloc(cache);
    if (corners == 0) return;
    // Lines copies the corners into its job before it returns, so the job does not depend on the
    // cache. A single corner makes no segment.
    Lines(cache.first(static_cast<size_t>(corners)), 0, corners, _color, _duration, _depthTest);
}

void DbgDraw::WireCircle(const glm::vec3& _position, const glm::quat& _rotation, float _radius,
                         const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    Internal* draw = instance();
    auto& job = draw->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, nullptr);
    draw->AddWireCircle(job.list, _position, _rotation, _radius, k_Up, k_Right);
}

void DbgDraw::WireSphere(const glm::vec3& _position, const glm::quat& _rotation, float _radius,
                         const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    Internal* draw = instance();
    auto& job = draw->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, nullptr);
    // Two circles stand for the sphere: one about x, upright in the yz plane, and one about y,
    // flat in the xz plane.
    draw->AddWireCircle(job.list, _position, _rotation, _radius, k_Right, k_Up);
    draw->AddWireCircle(job.list, _position, _rotation, _radius, k_Up, k_Right);
}

void DbgDraw::WireCube(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                       const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    const glm::mat4 matrix = Trs(_position, _rotation, _scale);
    auto& job = instance()->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, &matrix);
    const float h = 0.5f;
    const glm::vec2 face[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    // Four edges for the face at z = -0.5 and four for the one at 0.5; the modulo joins the fourth
    // corner back to the first. With the four connecting edges below that makes 12 edges, or 24
    // points.
    for (float z : {-h, h}) {
        for (int i = 0; i < 4; ++i) {
            job.list.emplace_back(face[i].x, face[i].y, z);
            job.list.emplace_back(face[(i + 1) % 4].x, face[(i + 1) % 4].y, z);
        }
    }
    for (const glm::vec2& corner : face) {
        job.list.emplace_back(corner.x, corner.y, -h);
        job.list.emplace_back(corner.x, corner.y, h);
    }
}

void DbgDraw::Position(const glm::vec3& _position, const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    // The scale of 0.1 turns the unit axes into a cross that reaches 0.05 to either side of the
    // point.
    const glm::mat4 matrix = Trs(_position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::vec3(0.1f));
    auto& job = instance()->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, &matrix);
    for (const glm::vec3& axis : {k_Right, k_Up, k_Forward}) {
        job.list.push_back(-0.5f * axis);
        job.list.push_back(0.5f * axis);
    }
}

void DbgDraw::Grid(const glm::mat4& _matrix, int _linesToDraw, float _lineLength, const engine::Color& _color,
                   float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    auto& job = instance()->AddPrimitive(k_LineList, ToColor32(_color), _duration, _depthTest, &_matrix);
    // The count is per direction and rounds down to even: 10 gives i from -5 to 4, so ten lines
    // each way, and 7 gives six. Lines are one unit apart in the local xy plane and reach
    // _lineLength to both sides of zero.
    const int half = _linesToDraw / 2;
    for (int i = -half; i < half; ++i) {
        const float at = static_cast<float>(i);
        job.list.emplace_back(-_lineLength, at, 0.0f);
        job.list.emplace_back(_lineLength, at, 0.0f);
        job.list.emplace_back(at, -_lineLength, 0.0f);
        job.list.emplace_back(at, _lineLength, 0.0f);
    }
}

void DbgDraw::Quad(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                   const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    const glm::mat4 matrix = Trs(_position, _rotation, _scale);
    auto& job = instance()->AddPrimitive(k_QuadList, ToColor32(_color), _duration, _depthTest, &matrix);
    job.list.insert(job.list.end(), {{-0.5f, 0.0f, -0.5f}, {-0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, -0.5f}});
}

void DbgDraw::Cube(const glm::vec3& _position, const glm::quat& _rotation, const glm::vec3& _scale,
                   const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    Internal* draw = instance();
    draw->AddMesh(draw->cubeMesh(), _position, _rotation, _scale, ToColor32(_color), _duration, _depthTest);
}

void DbgDraw::Mesh(const std::string& _mesh, const glm::vec3& _position, const glm::quat& _rotation,
                   const glm::vec3& _scale, const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    instance()->AddMesh(_mesh, _position, _rotation, _scale, ToColor32(_color), _duration, _depthTest);
}

void DbgDraw::Arrow(const glm::vec3& _position, const glm::quat& _rotation, const engine::Color& _color,
                    float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    const glm::mat4 matrix = Trs(_position, _rotation, glm::vec3(1.0f));
    auto& job = instance()->AddPrimitive(k_TriangleList, ToColor32(_color), _duration, _depthTest, &matrix);
    // Two triangles crossed at right angles with a common tip at z = 0.25, so the arrow shows from
    // the side as well as from above. The position is the middle of its base, not the tip.
    job.list.insert(job.list.end(), {{0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.25f}, {0.0f, -0.1f, 0.0f},
                                     {0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.25f}, {-0.1f, 0.0f, 0.0f}});
}

void DbgDraw::Arrow(const glm::vec3& _position, const glm::vec3& _pt0, const glm::vec3& _pt1,
                    const engine::Color& _color, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    const glm::vec3 direction = _pt1 - _pt0;
    // The limit applies to the squared length, so points closer than about 0.003 draw nothing and
    // a zero vector is not normalised. Beyond that the points give only the direction; their
    // distance does not change the arrow's size.
    if (glm::dot(direction, direction) < 0.00001f) return;
    Arrow(_position, LookRotation(glm::normalize(direction)), _color, _duration, _depthTest);
}

void DbgDraw::Matrix(const glm::mat4& _matrix, float _duration, bool _depthTest) {
    if (!isEnabledAndPlaying()) return;
    const glm::vec3 origin(_matrix[3]);
    const engine::Color colors[3] = {xAxisColor, yAxisColor, zAxisColor};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 axis(_matrix[i]);
        // The base sits halfway along the axis and the arrow keeps its size: a unit axis is marked
        // from 0.5 to 0.75. A near-zero axis is dropped by the length check in Arrow.
        Arrow(origin + 0.5f * axis, origin, origin + axis, colors[i], _duration, _depthTest);
    }
}

void DbgDraw::Rotation(const glm::quat& _rotation, const glm::vec3& _position, float _duration, bool _depthTest) {
    Matrix(Trs(_position, _rotation, glm::vec3(1.0f)), _duration, _depthTest);
}

void DbgDraw::Rotation(const glm::vec3& _eulerDegrees, const glm::vec3& _position, float _duration,
                       bool _depthTest) {
    Rotation(EulerAngles::ToQuaternion(_eulerDegrees), _position, _duration, _depthTest);
}

void DbgDraw::Frustum(const engine::Camera* _camera, float, bool) {
    if (!isEnabledAndPlaying() || _camera == nullptr) return;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    // The corners run around the screen rectangle, so neighbours in the array share an edge, and
    // the near and far arrays match index by index.
    const glm::vec2 corners[4] = {{0.0f, 0.0f}, {0.0f, h}, {w, h}, {w, 0.0f}};
    std::array<glm::vec3, 4> nearPlane{};
    std::array<glm::vec3, 4> farPlane{};
    for (size_t i = 0; i < 4; ++i) {
        nearPlane[i] = _camera->ScreenToWorldPoint({corners[i].x, corners[i].y, _camera->nearClip});
        farPlane[i] = _camera->ScreenToWorldPoint({corners[i].x, corners[i].y, _camera->farClip});
    }
    instance()->SetFrustumCorners(nearPlane, farPlane);
}

// --- the renderer ----------------------------------------------------------------------

void Internal::Awake() {
    m_ZTestMaterial = std::make_shared<engine::Material>();
    m_ZTestMaterial->name = "DbgDraw ZTest";
    m_ZTestMaterial->shader = std::string(engine::kUnlitVertexColorShader);
    m_ZTestMaterial->color = glm::vec4(1.0f);
    m_ZTestMaterial->alphaBlend = true;
    m_ZTestMaterial->cullBack = false;
    m_ZTestMaterial->depthWrite = false;
    m_ZTestMaterial->depthBias = -0.01f;
    // Copied after the shared settings are in place, then changed where it must differ; a setting
    // made on the first material below this line would not reach the second.
    m_ZIgnoreMaterial = std::make_shared<engine::Material>(*m_ZTestMaterial);
    m_ZIgnoreMaterial->name = "DbgDraw ZIgnore";
    m_ZIgnoreMaterial->depthTest = false;
    m_CubeMesh = std::string(engine::kUnitCubeMesh);
    // The companion looks for the renderer on its own object while it is constructed, so it has to
    // be added to this one.
    GetObject().AddComponent<DbgDrawPreInternal>();
    // The camera calls the listener directly, so the active state of this component has to be
    // tested here.
    m_PostRenderListener = engine::Camera::AddPostRenderListener([this](engine::Camera& _camera) {
        if (IsActiveAndEnabled()) Render(_camera);
    });
    if (!ApplicationUtility::isDebug) isEnabled = false;
}

void Internal::OnDestroy() {
    // The listener holds a raw pointer to this component; left registered, it would be called on a
    // destroyed renderer.
    engine::Camera::RemovePostRenderListener(m_PostRenderListener);
    m_ZTestMaterial.reset();
    m_ZIgnoreMaterial.reset();
}

std::vector<glm::vec3> Internal::GetCachedVector3List() {
    // Cached lists were cleared by RemoveDeadJobs but kept their capacity, so a reused one can
    // often be filled without allocating.
    if (m_Vector3ListCache.empty()) {
        std::vector<glm::vec3> list;
        list.reserve(k_PointListCapacity);
        return list;
    }
    std::vector<glm::vec3> list = std::move(m_Vector3ListCache.back());
    m_Vector3ListCache.pop_back();
    return list;
}

void Internal::AddLine(const glm::vec3& _pt0, const glm::vec3& _pt1, engine::Color32 _color, float _duration,
                       bool _depthTest) {
    m_LineJobs.push_back({_pt0, _pt1, _color, _duration, _depthTest});
}

Internal::PrimitiveJob& Internal::AddPrimitive(int _primitiveType, engine::Color32 _color, float _duration,
                                               bool _depthTest, const glm::mat4* _matrix) {
    PrimitiveJob job;
    job.primitiveType = _primitiveType;
    job.list = GetCachedVector3List();
    job.color = _color;
    job.remainingDuration = _duration;
    job.depthTest = _depthTest;
    // With a matrix the points are local to the shape; without one they are world positions. The
    // matrix is copied because callers pass the address of a local or a parameter.
    job.useMatrix = _matrix != nullptr;
    if (_matrix != nullptr) job.matrix = *_matrix;
    // The reference points into m_PrimitiveJobs, so fill the list before another job is added or
    // expired ones are removed.
    return m_PrimitiveJobs.emplace_back(std::move(job));
}

void Internal::AddMesh(const std::string& _mesh, const glm::vec3& _position, const glm::quat& _rotation,
                       const glm::vec3& _scale, engine::Color32 _color, float _duration, bool _depthTest) {
    m_MeshJobs.push_back({_mesh, _position, _rotation, _scale, _color, _duration, _depthTest});
}

void Internal::AddWireCircle(std::vector<glm::vec3>& _list, const glm::vec3& _position, const glm::quat& _rotation,
                             float _radius, const glm::vec3& _axis, const glm::vec3& _spoke) const {
    // 12 to 30 segments, a multiple of 3, so small circles stay cheap.
    const float t = std::clamp(_radius / 20.0f, 0.0f, 1.0f);
    // A radius of 1 gives t = 0.05 and 12.9, rounded to 13 and then raised to 15, hence steps of
    // 24 degrees. From radius 20 on it stays at 30 segments of 12 degrees.
    int segments = static_cast<int>(std::nearbyint(12.0f + (30.0f - 12.0f) * t));
    segments = (segments + 2) / 3 * 3;
    const int step = 360 / segments;
    const glm::quat stepRotation = glm::angleAxis(glm::radians(static_cast<float>(step)), _axis);
    glm::quat r = _rotation;
    for (int angle = 0; angle < 360; angle += step) {
        _list.push_back(_position + (r * _spoke) * _radius);
        // Multiplying on the right turns about _axis in the circle's local space. Both ends of a
        // segment are stored because a line list takes its points in pairs.
        r = r * stepRotation;
        _list.push_back(_position + (r * _spoke) * _radius);
    }
}

void Internal::SetFrustumCorners(const std::array<glm::vec3, 4>& _near, const std::array<glm::vec3, 4>& _far) {
    m_NearPlaneCornerCache = _near;
    m_FarPlaneCornerCache = _far;
}

void Internal::RemoveDeadJobs() {
    // Walking backwards keeps the indices still to be visited valid after an erase, and testing
    // before the decrement copes with an empty list despite the unsigned index.
    for (size_t i = m_LineJobs.size(); i-- > 0;) {
        if (m_LineJobs[i].remainingDuration <= 0.0f) m_LineJobs.erase(m_LineJobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = m_MeshJobs.size(); i-- > 0;) {
        if (m_MeshJobs[i].remainingDuration <= 0.0f) m_MeshJobs.erase(m_MeshJobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = m_PrimitiveJobs.size(); i-- > 0;) {
        if (m_PrimitiveJobs[i].remainingDuration > 0.0f) continue;
        // The list is moved out first, since erasing the job would free its buffer.
        std::vector<glm::vec3> list = std::move(m_PrimitiveJobs[i].list);
        list.clear();
        m_Vector3ListCache.push_back(std::move(list));
        m_PrimitiveJobs.erase(m_PrimitiveJobs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Internal::Render(engine::Camera&) {
    if (!isEnabledAndPlaying()) return;
    // Unscaled time lets durations run on while the game's time scale slows or stops it.
    const float dt = engine::Time::UnscaledDeltaTime();
    engine::Immediate::PushMatrix();
    const engine::Material* active = nullptr;
    const auto pass = [&active](const engine::MaterialRef& _material) {
        if (active == _material.get()) return;
        engine::Immediate::SetPass(_material);
        active = _material.get();
    };

    for (MeshJob& job : m_MeshJobs) {
        const engine::MaterialRef& material = job.depthTest ? m_ZTestMaterial : m_ZIgnoreMaterial;
        const engine::Color color = job.color.ToColor();
        const glm::vec4 wanted{color.r, color.g, color.b, color.a};
        // Meshes take their colour from the material, so a new colour needs a new pass even if
        // that material is already active; the pass helper would skip it.
        if (material->color != wanted) {
            material->color = wanted;
            engine::Immediate::SetPass(material);
            active = material.get();
        } else {
            pass(material);
        }
        engine::Immediate::DrawMeshNow(job.mesh, Trs(job.position, job.rotation, job.scale));
        // With one camera and frames of 0.016 s, a duration of 0.05 is drawn four times before it
        // falls below zero.
        job.remainingDuration -= dt;
    }

    if (!m_LineJobs.empty()) {
        engine::Immediate::Begin(engine::gui::PrimitiveMode::Lines);
        for (LineJob& job : m_LineJobs) {
            pass(job.depthTest ? m_ZTestMaterial : m_ZIgnoreMaterial);
            engine::Immediate::SetColor(job.color.ToColor());
            engine::Immediate::Vertex(job.pt0);
            engine::Immediate::Vertex(job.pt1);
            job.remainingDuration -= dt;
        }
        engine::Immediate::End();
    }

    for (PrimitiveJob& job : m_PrimitiveJobs) {
        // The job's matrix applies only between this push and the pop after End, so it does not
        // move the world positions of later jobs.
        if (job.useMatrix) {
            engine::Immediate::PushMatrix();
            engine::Immediate::MultMatrix(job.matrix);
        }
        pass(job.depthTest ? m_ZTestMaterial : m_ZIgnoreMaterial);
        engine::Immediate::Begin(static_cast<engine::gui::PrimitiveMode>(job.primitiveType));
        engine::Immediate::SetColor(job.color.ToColor());
        for (const glm::vec3& point : job.list) engine::Immediate::Vertex(point);
        engine::Immediate::End();
        if (job.useMatrix) engine::Immediate::PopMatrix();
        job.remainingDuration -= dt;
    }
    // Balances the push at the top; the early return comes before that push.
    engine::Immediate::PopMatrix();
}

// --- the companion ---------------------------------------------------------------------

DbgDraw::DbgDrawPreInternal::DbgDrawPreInternal() : m_DbgDrawInternal(GetObject().GetComponent<DbgDrawInternal>()) {}

// Removal happens here, outside Render, so the job lists do not change while they are being drawn.
void DbgDraw::DbgDrawPreInternal::Update() {
    if (DbgDrawInternal* draw = m_DbgDrawInternal.Get()) draw->RemoveDeadJobs();
}

} // namespace Veskor::Framework
