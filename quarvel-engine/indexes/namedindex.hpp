#pragma once

#include <ql/indexes/iborindex.hpp>
#include <ql/indexes/indexmanager.hpp>

#include <string>
#include <utility>

namespace QuantLib {

//! An interest-rate index whose name, and so the key of its fixings, is given and not composed.
template <class Base>
class NamedIndex : public Base {
  public:
    //! The name, then the arguments of the base.
    template <class... Arguments>
    explicit NamedIndex(const std::string& name, Arguments&&... arguments)
    : Base(std::forward<Arguments>(arguments)...) {
        forgetComposedName();
        this->name_ = name;
        this->registerWith(IndexManager::instance().notifier(name));
    }

  private:
    //! The base has entered that name in the store; it goes unless someone else uses it.
    void forgetComposedName() {
        IndexManager& store = IndexManager::instance();
        const ext::shared_ptr<Observable> notifier = store.notifier(this->name_);
        this->unregisterWith(notifier);
        const bool heldOnlyHereAndInStore = notifier.use_count() == 2;
        if (heldOnlyHereAndInStore && store.getHistory(this->name_).empty())
            store.clearHistory(this->name_);
    }
};

using NamedIborIndex = NamedIndex<IborIndex>;

} // namespace QuantLib
