/*
 * Hands the painter light settings, a point light's colour scaled by alpha and intensity.
 */
#include "platform/render/lights.h"

#include "platform/render/painter.h"

void Atmosphere::OnDraw(Painter& painter) {
    painter.SetLighting(lighting);
}

void PointLight::OnDraw(Painter& painter) {
    painter.SetLight({GetNode().Position(), color.Rgb() * color.a * intensity, range});
}
