// engine/physics/nav_mesh_path.h - a path found on the navigation mesh.
//
// The corner points from the start to the goal; tools copy them into a
// buffer of their own so that reading a path allocates nothing.
//
//   std::array<glm::vec3, 64> corners;
//   const int n = path.GetCornersNonAlloc(corners);
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

struct NavMeshPath {
    std::vector<glm::vec3> corners;

    // Copies as many corners as fit; returns how many it copied.
    int GetCornersNonAlloc(std::span<glm::vec3> out) const {
        const size_t n = std::min(out.size(), corners.size());
        std::copy_n(corners.begin(), n, out.begin());
        return static_cast<int>(n);
    }
};

} // namespace engine
