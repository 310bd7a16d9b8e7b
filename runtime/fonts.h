#pragma once
// The installed fonts that stand in for the Windows faces that the templates name.
#include <QFont>
#include <QString>

namespace rt {

// Maps the Windows font families of the templates to installed fonts and sets the default face.
void InstallFontSubstitutes();

// How a face of the templates is drawn at a size: the Song faces' stand-in has hand-made
// bitmaps up to 16 px, which are drawn unsmoothed (its smoothed outlines draw small digits pale
// and low, the test clock's minutes among them).
void SetRendering(QFont& font, const QString& family, int pixels);

}  // namespace rt
