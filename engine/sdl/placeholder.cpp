// media layer placeholder
