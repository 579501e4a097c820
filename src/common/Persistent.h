// The persistent base: an object that can take its state from another of a
// kind it knows. Assigning from a kind it does not handle is an error.
#pragma once

#include <string>

namespace ozmira {

class TPersistent {
 public:
  TPersistent() = default;
  virtual ~TPersistent() = default;
  TPersistent(const TPersistent&) = delete;
  TPersistent& operator=(const TPersistent&) = delete;

  // Copies the state of source. The default asks source to assign itself
  // to this object (AssignTo), whose default raises EConvertError
  // "Cannot assign a X to a Y".
  virtual void Assign(const TPersistent& source);

  // The readable name of the dynamic class, without namespaces.
  std::string ClassName() const;

 protected:
  virtual void AssignTo(TPersistent& dest) const;
};

}  // namespace ozmira
