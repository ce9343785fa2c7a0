#include "units/plants/sun_producer.h"

namespace hedgerow {

/// Makes two suns at a time and hurries the sun flowers around it.
class AI_双子向日葵ai final : public SunProducer {
    void produce() override {
        for (float side : {-0.5f, 0.5f}) pop_sun({side * unit().判断_当前方向, 1.2f});
        for (Unit* other : three_rows(unit().判断_行)) {
            if (判断_目标判断_范围(*other)) give_status(*other, "双子向日葵BUFF", 12);
        }
    }

    bool 判断_目标判断_范围(const Unit& data) const {
        const Unit& self = unit();
        return open_ally(self, data) && &data != &self && data.种族_向日葵 &&
               distance_in_x(self, data) <= self.reach() && within_one_row(self, data);
    }
};
REGISTER_COMPONENT(AI_双子向日葵ai);

}  // namespace hedgerow
