#pragma once

#include "instruments/instrumentstate.hpp"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <map>

//! The holder's object as a T; empty, and so failing when used, if it holds no T.
template <class T, class Base>
boost::shared_ptr<T> held(const boost::shared_ptr<Base>* holder) {
    return boost::dynamic_pointer_cast<T>(*holder);
}

//! As above. Every method of every instrument comes through here, and so heeds its expiry.
template <class T>
boost::shared_ptr<T> held(const boost::shared_ptr<QuantLib::Instrument>* holder) {
    QuantLib::applyExpiry(**holder);
    return boost::dynamic_pointer_cast<T>(*holder);
}

//! Lets views outlive the proxy that owns their value outright.
template <class T>
class SharedValues {
  public:
    //! From now on the value lives until its proxy and every sharer have let go of it.
    static boost::shared_ptr<T> share(T* value) {
        boost::shared_ptr<T>& share = proxyShares()[value];
        if (!share)
            share.reset(value);
        return share;
    }

    //! The destructor of the proxy.
    static void release(T* value) {
        if (proxyShares().erase(value) == 0)
            delete value;
    }

  private:
    static std::map<T*, boost::shared_ptr<T>>& proxyShares() {
        static std::map<T*, boost::shared_ptr<T>> shares;
        return shares;
    }
};
