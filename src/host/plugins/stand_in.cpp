#include "host/plugins/stand_in.h"

#include "platform/core/log.h"

using platform::JavaArguments;
using platform::JavaObject;

JavaObject& AddJavaClass(std::string name) {
  const platform::JavaRef javaClass = JavaObject::Make(std::move(name));
  platform::Java::RegisterClass(javaClass);
  return *javaClass;
}

void LogPluginCall(const std::string& call, const JavaArguments& arguments) {
  std::string list;
  for (const platform::JavaValue& argument : arguments)
    list += (list.empty() ? "" : ", ") + argument.Describe();
  platform::Log::Info("Plug-in " + call + "(" + list + ")");
}

void DefineLogged(JavaObject& object, const std::string& method, size_t argumentCount) {
  object.Define(method, argumentCount,
                [call = object.ClassName() + "." + method](const JavaArguments& arguments) {
                  LogPluginCall(call, arguments);
                });
}
