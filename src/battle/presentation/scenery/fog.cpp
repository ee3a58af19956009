#include "battle/presentation/scenery/fog.h"

#include "platform/scene/fields.h"

Fog& Fog::cacheFog(Node& obj) {
  // A component that is added applies its empty fields at once, which would lose the scene's fog.
  const platform::FogSettings scene = platform::Environment().fog;
  Fog& fog = obj.GetOrAdd<Fog>();
  platform::Environment().fog = scene;

  fog.IsFog = scene.enabled;
  fog.fogMode = scene.mode;
  fog.fogColor = scene.color;
  fog.StartDistance = scene.start;
  fog.EndDistance = scene.end;
  return fog;
}

void Fog::DeclareFields(Fields& fields) {
  fields("IsFog", IsFog)("fogColor", fogColor)("fogMode", fogMode);
  fields("StartDistance", StartDistance)("EndDistance", EndDistance);
}

void Fog::OnEnabled() {
  platform::Environment().fog = {IsFog, fogMode, fogColor, StartDistance, EndDistance};
}
