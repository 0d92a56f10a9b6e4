/*
 * Evaluates points on Bezier curves of two to four control points by weighting each point with its
 * Bernstein polynomial. The weights sum to 1, so t = 0 gives the first point and t = 1 the last.
 */
#pragma once

#include <glm/vec3.hpp>

// Linear, quadratic and cubic Bezier points; t is not clamped.
class Bezier {
public:
    static glm::vec3 BezierCurve(const glm::vec3& p0, const glm::vec3& p1, float t) { return (1 - t) * p0 + t * p1; }
    static glm::vec3 BezierCurve(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
        const float u = 1 - t;
        // At t = 0.5 the weights are 0.25, 0.5 and 0.25.
        return u * u * p0 + 2 * u * t * p1 + t * t * p2;
    }
    static glm::vec3 BezierCurve(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                                 float t) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};
