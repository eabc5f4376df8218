/*
 * Builds transformations and combines, inverts and applies them, using glm for projections and
 * inverses. M and glm::mat4 share the same column order, so values cross between them without a
 * transpose. Elements 0-3, 4-7 and 8-11 are the images of the x, y and z axes, and 12-15 hold the
 * translation.
 */
#include "engine/math/Matrix4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <bit>

namespace engine {

namespace {

Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

}

// Each column is a rotated axis times its scale, which needs a rotation of unit length. A quarter
// turn about z has z = w = 0.707, so right becomes (0, 1, 0).
Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    const auto [x, y, z, w] = rotation;
    const Vector3 right = Vector3(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)) * scale.X;
    const Vector3 up = Vector3(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)) * scale.Y;
    const Vector3 ahead = Vector3(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)) * scale.Z;
    return {{right.X, right.Y, right.Z, 0.0f, up.X, up.Y, up.Z, 0.0f, ahead.X, ahead.Y, ahead.Z, 0.0f, position.X,
             position.Y, position.Z, 1.0f}};
}

Matrix4 Matrix4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(glm::radians(verticalDegrees), aspect, nearPlane, farPlane));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    Matrix4 product;
    for (int first = 0; first < 16; first += 4) {
        // Each column of the product is this matrix applied to the same column of other. Writing
        // to a separate product keeps both inputs intact while they are read.
        const float* column = other.M + first;
        for (int row = 0; row < 4; ++row) {
            product.M[first + row] =
                M[row] * column[0] + M[4 + row] * column[1] + M[8 + row] * column[2] + M[12 + row] * column[3];
        }
    }
    return product;
}

Vector4 Matrix4::operator*(Vector4 vector) const {
    const glm::vec4 product = glm::make_mat4(M) * glm::vec4(vector.X, vector.Y, vector.Z, vector.W);
    return {product.x, product.y, product.z, product.w};
}

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 matrix = glm::make_mat4(M);
    // Rejects a determinant that is zero, subnormal, infinite or NaN. A uniform scale of 1e-13 has
    // about 1e-39, below the normal float range, and so gives zeros too.
    return FromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0.0f));
}

Vector3 Matrix4::ProjectPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4{point.X, point.Y, point.Z, 1.0f};
    // Under Perspective, W is the point's z, so a point in the camera's own plane has W = 0 and
    // gives Zero. Points behind the camera are still divided, by a negative W.
    return projected.W == 0.0f ? Vector3::Zero : Vector3(projected.X, projected.Y, projected.Z) / projected.W;
}

}
